#pragma once

#include <dlfcn.h>
#include <stdexcept>
#include <string>

// A system library that is loaded when first needed, because loading it would slow every start.
// It stays loaded. Throws std::runtime_error when the library or a function is missing.
class SharedLibrary {
public:
    explicit SharedLibrary(const char* name) : handle(dlopen(name, RTLD_NOW | RTLD_LOCAL)) {
        if (!handle) throw std::runtime_error(std::string("Cannot load ") + name);
    }

    template <class Function>
    Function* Find(const char* name) const {
        void* address = dlsym(handle, name);
        if (!address) throw std::runtime_error(std::string("Cannot find ") + name);
        return reinterpret_cast<Function*>(address);
    }

private:
    void* handle;
};

// Declares a member that points to the function of that name in the member `library`.
#define SHARED_FUNCTION(name) decltype(&::name) const name = library.Find<decltype(::name)>(#name)
