/*
 * Runs a callback under a handler record pushed onto the head of the thread's x86
 * structured-exception chain at fs:0. If an exception is raised, OnException stores its code in
 * the Frame and has RtlUnwind unwind every record above. It then long-jumps back into Catch, which
 * pops the record and returns the code. The record must stay the chain's head while body runs.
 */
#include "support/StructuredExceptions.h"

#include <windows.h>

namespace StructuredExceptions {
namespace {

EXCEPTION_REGISTRATION_RECORD* Head() {
    EXCEPTION_REGISTRATION_RECORD* head;
    asm volatile("movl %%fs:0, %0" : "=r"(head));
    return head;
}
void SetHead(EXCEPTION_REGISTRATION_RECORD* head) { asm volatile("movl %0, %%fs:0" ::"r"(head) : "memory"); }

// The catching frame: its record on the thread's chain, where to resume.
struct Frame {
    EXCEPTION_REGISTRATION_RECORD record;
    // __builtin_setjmp needs a five-word buffer.
    void* resume[5];
    uint32_t code;
};

EXCEPTION_DISPOSITION NTAPI OnException(EXCEPTION_RECORD* exception, void* established, CONTEXT*, void*) {
    // During the unwind pass the handler declines, so it does not catch the unwind it started.
    if (exception->ExceptionFlags & (EXCEPTION_UNWINDING | EXCEPTION_EXIT_UNWIND)) return ExceptionContinueSearch;
    // The record is Frame's first member, so the established-frame pointer is the Frame itself.
    auto* frame = static_cast<Frame*>(established);
    frame->code = exception->ExceptionCode;
    RtlUnwind(established, nullptr, exception, nullptr);  // every frame above this one sees the unwind
    __builtin_longjmp(frame->resume, 1);
}

}  // namespace

__attribute__((noinline)) uint32_t Catch(void (*body)()) {
    // Zero-initialised, so code stays 0 when body returns normally.
    Frame frame{};
    frame.record.Handler = &OnException;
    frame.record.Next = Head();
    SetHead(&frame.record);
    // Returns 0 on the first pass and 1 after the handler's longjmp, so body never runs twice.
    if (__builtin_setjmp(frame.resume) == 0) body();
    // Pops the record on both paths before frame leaves scope; a stale head would point into a
    // dead stack frame.
    SetHead(frame.record.Next);
    return frame.code;
}

}  // namespace StructuredExceptions
