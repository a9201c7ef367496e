#pragma once

// Reports over tables of live shared objects, for hunting leaked or
// unexpectedly shared objects: which objects are shared, by whom (the stack of
// each holder), how old they are and how many of each type exist. Registration
// is not wired into SharedPtr, so the tables stay empty and the reports print
// their banners and titles only.

#include <string>
#include <typeinfo>
#include <vector>

#include "KavExport.h"

namespace kav::util {

// Record and forget a holder of an object; they do nothing.
KAV_EXPORT void register_shared_ptr(const void* sharedPtr, const void* object,
                                    const std::type_info& type);
KAV_EXPORT void unregister_shared_ptr(const void* sharedPtr, const void* object);

// The holders of one object (nothing when it is not registered).
KAV_EXPORT void print_shared_pointer(const void* object);
// Every registered object, grouped by age.
KAV_EXPORT void print_shared_pointers();
// The holders of every registered object, grouped by type.
KAV_EXPORT void print_shared_pointer_traces();
// Counts per type; optionally kept in a history and the history printed.
KAV_EXPORT void print_shared_pointer_statistics(bool keepHistory, bool printHistory);

namespace detail {
// Renders a holder's stack from its frames' symbol names, innermost first; a null
// name stands for a null address and ends the trace. Runs of boost, std and
// library-callable frames are folded.
KAV_EXPORT std::string renderSharedPointerTrace(const std::vector<const char*>& frameNames);
}  // namespace detail

}  // namespace kav::util
