/*
 * Keeps function scripts as heap forms keyed by form id, each starting with a host form header so
 * plugins can read its id at +0x0C. Define creates a form once, registers it with script data and
 * marks it as a script, and later calls replace its types and body on the same object. The two
 * script interface operations find a script by comparing its address with the stored forms.
 * CallFunction records and prints every call before checking the argument count, then runs the
 * body and writes a returned text as a string element on the host heap.
 */
#include "extender/FunctionScripts.h"

#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>

#include "extender/ScriptData.h"
#include "fakes/RTTICast.h"

extern "C" void* __cdecl HostFake_Heap_Allocate(uint32_t size);

namespace HostSim::FunctionScripts {
namespace {

// The start of a host form, as the simulated host lays it out.
struct FormHead {
    uint32_t vtable;
    uint8_t typeID;
    uint8_t pad[3];
    uint32_t flags;
    uint32_t formId;  // +0x0C
};
static_assert(offsetof(FormHead, formId) == 0x0C);

struct ScriptForm {
    // Must stay first, so the ScriptForm address is also the form address handed to script data
    // and the plugins.
    FormHead head;  // first: the form the plugins see
    std::vector<uint8_t> types;
    Body body;
};

// A result element as the extender writes it: the text at +0, its type at +8.
struct ResultElement {
    char* text;
    uint8_t word04[4];
    uint8_t type;
};
// Checked at compile time: text at +0 and four bytes of word04 put type at +8.
static_assert(offsetof(ResultElement, type) == 8);
constexpr uint8_t kStringElement = 3;

// Each form has its own allocation, so the pointer Define returns stays fixed as more scripts are
// added; nothing here erases an entry.
std::map<uint32_t, std::unique_ptr<ScriptForm>> g_scripts;
std::vector<Call> g_calls;

// Anything not made by Define gives null.
ScriptForm* Lookup(const void* script) {
    for (auto& [id, form] : g_scripts)
        if (form.get() == script) return form.get();
    return nullptr;
}

}  // namespace

void* Define(uint32_t formId, const std::vector<uint8_t>& types, Body body) {
    // operator[] inserts an empty pointer for a new id, and the branch below fills it.
    std::unique_ptr<ScriptForm>& form = g_scripts[formId];
    if (!form) {
        form = std::make_unique<ScriptForm>();
        form->head = FormHead{0, 0x13, {}, 0, formId};
        ScriptData::RegisterForm(formId, form.get());
        Forms::SetClass(form.get(), Forms::Class::Script);
    }
    // Redefining replaces the types and body but keeps the address and the registration.
    form->types = types;
    form->body = std::move(body);
    return form.get();
}

void* Find(uint32_t formId) {
    auto it = g_scripts.find(formId);
    return it == g_scripts.end() ? nullptr : it->second.get();
}

uint32_t FormIdOf(const void* script) {
    const ScriptForm* form = Lookup(script);
    return form ? form->head.formId : 0;
}

const std::vector<Call>& Calls() { return g_calls; }
void ClearCalls() { g_calls.clear(); }

std::string Describe(const Call& call) {
    char id[16];
    std::snprintf(id, sizeof id, "#%08X", call.formId);
    std::string text = std::string(id) + " (";
    for (size_t i = 0; i < call.arguments.size(); ++i) {
        const Argument& a = call.arguments[i];
        if (i) text += ", ";
        text += a.type == kText ? "\"" + a.text + "\"" : std::to_string(a.number);
    }
    return text + ")";
}

uint32_t __cdecl GetFunctionParams(void* script, uint8_t* types) {
    const ScriptForm* form = Lookup(script);
    if (!form || !types) return 0;
    // At most 10 types are copied: a script with 12 types reports 10.
    const size_t count = form->types.size() < 10 ? form->types.size() : 10;  // the caller's buffer holds 10
    std::memcpy(types, form->types.data(), count);
    return static_cast<uint32_t>(count);
}

bool __cdecl CallFunction(void* script, void*, void*, void* result, uint8_t argCount, ...) {
    ScriptForm* form = Lookup(script);
    if (!form) {
        std::printf("[script] a call of something that is not a function script\n");
        return false;
    }
    Call call{form->head.formId, {}};
    va_list list;
    va_start(list, argCount);
    for (uint8_t i = 0; i < argCount; ++i) {
        // The declared type decides how each variadic argument is read; positions past the
        // declared list are read as ints.
        Argument a{i < form->types.size() ? form->types[i] : kInt};
        if (a.type == kText) {
            const char* text = va_arg(list, const char*);
            a.text = text ? text : "";  // the caller's text lives only as long as the call
        } else {
            a.number = va_arg(list, int32_t);
        }
        call.arguments.push_back(a);
    }
    va_end(list);
    // Recorded and printed even when the count check below refuses the call.
    g_calls.push_back(call);
    std::printf("[script] %s\n", Describe(call).c_str());
    std::fflush(stdout);
    // For example, a script with two types called with three arguments is recorded and printed,
    // then returns false without running.
    if (argCount != form->types.size()) {
        std::printf("[script] #%08X takes %u arguments: not run\n", call.formId,
                    static_cast<unsigned>(form->types.size()));
        return false;
    }
    // With no body, or a body returning nothing, the result element is left untouched.
    std::optional<std::string> returned = form->body ? form->body(script, call.arguments) : std::nullopt;
    if (returned && result) {
        auto* element = static_cast<ResultElement*>(result);
        // Allocated on the host heap at the text's size plus one, for the terminating zero.
        element->text = static_cast<char*>(HostFake_Heap_Allocate(static_cast<uint32_t>(returned->size() + 1)));
        std::memcpy(element->text, returned->c_str(), returned->size() + 1);
        element->type = kStringElement;
    }
    // True whenever the body ran, whether or not it returned a text.
    return true;
}

}  // namespace HostSim::FunctionScripts
