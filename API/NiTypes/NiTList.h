#pragma once
// The host's list class over pointer elements, as tiles keep their values and
// children: the pointer list with a table of its own.
#include <cstddef>
#include <cstdint>

#include "NiTypes/NiTPointerListBase.h"

template <typename T>
class NiTList : public NiTPointerListBase<T> {
    using Base = NiTListBase<T>;
    using Pointer = NiTPointerListBase<T>;

public:
    using Vtable = typename Base::Vtable;

    NiTList() { this->vtable = &kVtable; }
    ~NiTList() { this->vtable = &kVtable; }

    static const Vtable kVtable;
};

template <typename T>
const typename NiTList<T>::Vtable NiTList<T>::kVtable = {&Pointer::template DeletingDestructorOf<NiTList>,
                                                        &Pointer::AllocateNodeSlot, &Pointer::FreeNodeSlot};

static_assert(sizeof(NiTList<void*>) == 16);
