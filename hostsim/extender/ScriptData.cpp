/*
 * Decodes the simulator's encoding of a script line's arguments into command outputs, and formats
 * script format strings. Reader walks the bytes at scriptData + *opcodeOffset. DecodeInto pairs
 * each argument with the next variadic output pointer and the parameter at the same position, and
 * Store converts the argument by parameter type. The extender's two extraction functions in
 * g_scriptInterface and the host's HostFake_Script_ExtractArgs all decode through this path, while
 * Encode writes the same layout. A form argument resolves first through the forms registered here,
 * then through GameData's loaded forms.
 */
#include "extender/ScriptData.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <map>

#include "PluginAPI.h"
#include "commands/CommandConstants.h"
#include "commands/CommandRecords.h"
#include "extender/FunctionScripts.h"
#include "fakes/GameData.h"
#include "host/GameDataConstants.h"

namespace HostSim::ScriptData {
namespace {

namespace ParamType = PluginCore::Commands::ParamType;
using PluginCore::Commands::kFormatBufferSize;
using PluginCore::Commands::kFormatVariables;

// A function-local static is built on first use, so RegisterForm works from any other static's
// initializer.
std::map<uint32_t, void*>& Forms() {
    static std::map<uint32_t, void*> forms;
    return forms;
}

// Reads the encoded arguments at the script data's current offset.
class Reader {
public:
    // A null offset reads from the start of the data. The first two bytes give the argument count.
    Reader(const void* scriptData, const uint32_t* offset)
        : data_(static_cast<const uint8_t*>(scriptData) + (offset ? *offset : 0)) {
        std::memcpy(&count_, data_, 2);
        pos_ = 2;
    }
    // The count of arguments not yet read.
    int Remaining() const { return count_ - taken_; }
    bool Next(Argument& out) {
        if (taken_ >= count_) return false;
        ++taken_;
        // Cleared first, so no text or id from the previous argument carries into this one.
        out = Argument{};
        out.kind = static_cast<Argument::Kind>(data_[pos_++]);
        switch (out.kind) {
            case Argument::Number:
                std::memcpy(&out.number, data_ + pos_, 8);
                pos_ += 8;
                break;
            case Argument::Text: {
                uint16_t length = 0;
                std::memcpy(&length, data_ + pos_, 2);
                // Encoded text carries no terminator, only its 16-bit length before the bytes.
                out.text.assign(reinterpret_cast<const char*>(data_ + pos_ + 2), length);
                pos_ += 2 + length;
                break;
            }
            case Argument::Form:
                std::memcpy(&out.formId, data_ + pos_, 4);
                pos_ += 4;
                break;
        }
        return true;
    }

private:
    const uint8_t* data_;
    uint16_t count_ = 0;
    int taken_ = 0;
    size_t pos_ = 0;
};

// Writes one argument into the output of a parameter of the given type.
bool Store(const CommandParam& param, const Argument& arg, void* output) {
    if (!output) return false;
    switch (param.typeId) {
        case ParamType::String:  // the caller's character buffer
            if (arg.kind != Argument::Text) return false;
            // Copies size() + 1 bytes, so the buffer also gets the terminator.
            std::memcpy(output, arg.text.c_str(), arg.text.size() + 1);
            return true;
        case ParamType::Integer:
            if (arg.kind != Argument::Number) return false;
            *static_cast<int32_t*>(output) = static_cast<int32_t>(arg.number);
            return true;
        case ParamType::Float:
            if (arg.kind != Argument::Number) return false;
            *static_cast<float*>(output) = static_cast<float>(arg.number);
            return true;
        case ParamType::Axis:  // a character
            if (arg.kind != Argument::Text || arg.text.empty()) return false;
            *static_cast<char*>(output) = arg.text[0];
            return true;
        default: {  // a form of some kind
            if (arg.kind != Argument::Form) return false;
            // An id that resolves to no form fails the whole extraction.
            void* form = LookUpForm(arg.formId);
            if (!form) return false;
            // The compiler takes only an NPC where the table asks for one.
            constexpr size_t kTypeByte = 0x04;
            if (param.typeId == ParamType::NPC && static_cast<const uint8_t*>(form)[kTypeByte] != FormType::NPC)
                return false;
            *static_cast<void**>(output) = form;
            return true;
        }
    }
}

// Decodes into the outputs of params[first .. first + count); an omitted optional
// parameter leaves its output untouched, an omitted required one fails.
bool DecodeInto(Reader& reader, const CommandParam* params, int first, int count, va_list outputs) {
    for (int i = first; i < first + count; ++i) {
        // Every parameter takes its output pointer, even an omitted optional one, so the outputs
        // stay in step with the parameters.
        void* output = va_arg(outputs, void*);
        Argument arg;
        if (!reader.Next(arg)) {
            if (params[i].isOptional) continue;
            return false;
        }
        if (!Store(params[i], arg, output)) return false;
    }
    // Arguments left over mean the line held more than the parameters asked for, and the
    // extraction fails.
    return reader.Remaining() == 0;
}

bool __cdecl ExtenderExtractArgs(void* params, void* scriptData, uint32_t* opcodeOffset, void* script,
                                 void* eventList, ...) {
    Reader reader(scriptData, opcodeOffset);
    va_list outputs;
    va_start(outputs, eventList);
    // The console, as the script compiler, encoded no fewer than the required and
    // no more than all parameters; omitted optional ones are simply not there.
    bool ok = DecodeInto(reader, static_cast<CommandParam*>(params), 0, reader.Remaining(), outputs);
    va_end(outputs);
    return ok;
}

bool __cdecl ExtenderExtractFormatStringArgs(uint32_t formatParamIndex, char* buffer, void* params, void* scriptData,
                                             uint32_t* opcodeOffset, void* script, void* eventList,
                                             uint32_t numParams, ...) {
    Reader reader(scriptData, opcodeOffset);
    Argument format;
    // The format text must be the first parameter and the first argument. Any other index fails.
    if (formatParamIndex != 0 || !reader.Next(format) || format.kind != Argument::Text) return false;
    std::vector<double> variables;
    // The variables follow the format in order: "%d of %.1f%%" reads two numbers.
    for (int n = CountFormatVariables(format.text); n > 0; --n) {
        Argument variable;
        if (!reader.Next(variable) || variable.kind != Argument::Number) return false;
        variables.push_back(variable.number);
    }
    std::string text = Format(format.text, variables);
    // Every caller hands over a buffer of this size.
    size_t length = text.size() < kFormatBufferSize - 1 ? text.size() : kFormatBufferSize - 1;
    std::memcpy(buffer, text.data(), length);
    buffer[length] = 0;
    // The parameters after the format and its kFormatVariables slots. With numParams = 1 +
    // kFormatVariables + 2, own is 2, and those parameters decode from index 1 + kFormatVariables
    // onward.
    int own = static_cast<int>(numParams) - 1 - static_cast<int>(kFormatVariables);
    // With no parameters of its own, the call succeeds only when no argument is left.
    if (own <= 0) return reader.Remaining() == 0;
    va_list outputs;
    va_start(outputs, numParams);
    bool ok = DecodeInto(reader, static_cast<CommandParam*>(params), 1 + kFormatVariables, own, outputs);
    va_end(outputs);
    return ok;
}

OBSE::ScriptInterface g_scriptInterface{reinterpret_cast<decltype(OBSE::ScriptInterface::CallFunction)>(
                                            &FunctionScripts::CallFunction),
                                        FunctionScripts::GetFunctionParams, ExtenderExtractArgs,
                                        ExtenderExtractFormatStringArgs};

}  // namespace

// Writes the layout Reader reads. The count and each text length are cut to 16 bits, and only that
// many text bytes are written.
std::vector<uint8_t> Encode(const std::vector<Argument>& arguments) {
    std::vector<uint8_t> out;
    auto put = [&](const void* bytes, size_t n) {
        out.insert(out.end(), static_cast<const uint8_t*>(bytes), static_cast<const uint8_t*>(bytes) + n);
    };
    uint16_t count = static_cast<uint16_t>(arguments.size());
    put(&count, 2);
    for (const Argument& arg : arguments) {
        out.push_back(static_cast<uint8_t>(arg.kind));
        // Only the value field of the argument's own kind is written, after its tag byte.
        if (arg.kind == Argument::Number) put(&arg.number, 8);
        if (arg.kind == Argument::Form) put(&arg.formId, 4);
        if (arg.kind == Argument::Text) {
            uint16_t length = static_cast<uint16_t>(arg.text.size());
            put(&length, 2);
            put(arg.text.data(), length);
        }
    }
    return out;
}

void RegisterForm(uint32_t formId, void* form) { Forms()[formId] = form; }
void* LookUpForm(uint32_t formId) {
    auto it = Forms().find(formId);
    // A registered form wins over a loaded form with the same id.
    return it == Forms().end() ? GameData::LoadedForm(formId) : it->second;
}

namespace {
// One % specifier at text[i]: its length, and whether it takes a variable.
size_t SpecifierLength(const std::string& text, size_t i, bool& takesVariable) {
    size_t j = i + 1;
    takesVariable = false;
    // "%%" takes two characters and no variable.
    if (j < text.size() && text[j] == '%') return 2;
    while (j < text.size() && std::strchr("-+ #0123456789.", text[j])) ++j;
    if (j < text.size() && std::strchr("dixXufFeEgG", text[j])) {
        takesVariable = true;
        return j + 1 - i;
    }
    // For "%s", the % stands alone and the "s" is then copied as ordinary text.
    return 1;  // not a specifier: the % stands as it is
}
}  // namespace

int CountFormatVariables(const std::string& format) {
    int count = 0;
    for (size_t i = 0; i < format.size();) {
        if (format[i] != '%') {
            ++i;
            continue;
        }
        bool takes = false;
        i += SpecifierLength(format, i, takes);
        count += takes;
    }
    return count;
}

std::string Format(const std::string& format, const std::vector<double>& variables) {
    std::string out;
    size_t next = 0;
    for (size_t i = 0; i < format.size();) {
        if (format[i] != '%') {
            out += format[i++];
            continue;
        }
        bool takes = false;
        size_t length = SpecifierLength(format, i, takes);
        std::string specifier = format.substr(i, length);
        i += length;
        if (!takes) {
            // "%%" becomes "%". A % that starts no specifier is kept as it is.
            out += specifier == "%%" ? "%" : specifier;
            continue;
        }
        // A specifier with no variable left is formatted with 0.
        double value = next < variables.size() ? variables[next++] : 0.0;
        char piece[512];
        // Integer conversions get an int, so "%d" with 3.7 prints 3. Each piece is cut at 511
        // characters.
        if (std::strchr("dixXu", specifier.back()))
            std::snprintf(piece, sizeof piece, specifier.c_str(), static_cast<int>(value));
        else
            std::snprintf(piece, sizeof piece, specifier.c_str(), value);
        out += piece;
    }
    return out;
}

void* ScriptInterface() { return &g_scriptInterface; }

}  // namespace HostSim::ScriptData

// The host's own extraction at its address: the same encoding, with the calling
// and containing references before the script.
extern "C" bool __cdecl HostFake_Script_ExtractArgs(CommandParam* params, void* scriptData, uint32_t* opcodeOffset,
                                                    void* thisObj, void* containingObj, void* script, void* eventList,
                                                    ...) {
    using namespace HostSim::ScriptData;
    (void)thisObj;
    (void)containingObj;
    (void)script;
    // The calling and containing references and the script are not used. The decoding is the same
    // as ExtenderExtractArgs.
    Reader reader(scriptData, opcodeOffset);
    va_list outputs;
    va_start(outputs, eventList);
    bool ok = DecodeInto(reader, params, 0, reader.Remaining(), outputs);
    va_end(outputs);
    return ok;
}
