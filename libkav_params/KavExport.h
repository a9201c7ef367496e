#pragma once

// Marks a class or function as part of the shared library's exported interface.
// The library is compiled with hidden visibility; only what carries this macro
// appears in the dynamic symbol table of libkav_params.so.
#define KAV_EXPORT __attribute__((visibility("default")))
