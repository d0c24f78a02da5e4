// The rests of the editor's form routines (FormRoutines.S, AIFormRoutines.S,
// BookRoutines.S) that are the simulator's: the AI form's list emptied, a form's
// data cleared, the rest of a book's copy.
#include "editor/EditorForms.h"
#include "fakes/GameDataInternals.h"
#include "fakes/Heap.h"

namespace Layout = HostSim::Editor::Layout;
using HostSim::GameData::Record;
using HostSim::GameData::Word;

extern "C" {

// Every node after the embedded head back to the editor's heap; the head empty.
void __cdecl EditorFake_TESAIForm_ClearList(Layout::AIForm* ai) {
    Record("TESAIForm::ClearList", ai, {});
    Layout::ListNode* node = ai->list.next;
    while (node) {
        Layout::ListNode* next = node->next;
        HostSim::Heap::Free(node);
        node = next;
    }
    ai->list = {};
}

// A form's own data cleared: the editor's base of the books' slot at 0x954520.
void __thiscall EditorFake_BookVirtualBase(Layout::Book* book) {
    Record("TESForm::ClearData", book, {});
    HostSim::Editor::Forms::Knows(book, "BookVirtualBase");
}

void __cdecl EditorFake_TESObjectBOOK_CopyRest(Layout::Book* destination, const Layout::Book* source) {
    Record("TESObjectBOOK::Copy", destination, {Word(source)});
}

}  // extern "C"
