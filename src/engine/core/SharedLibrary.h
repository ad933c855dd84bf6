#pragma once

#include <dlfcn.h>
#include <stdexcept>
#include <string>

// A system library that is loaded when first needed, because loading it would slow every start. It stays
// loaded, unless made with `Unload::WhenDestroyed`: for a large one that few screens need. Throws
// std::runtime_error when the library or a function is missing.
class SharedLibrary {
public:
    enum class Unload { Never, WhenDestroyed };

    explicit SharedLibrary(const char* name, Unload unload = Unload::Never)
        : handle(dlopen(name, RTLD_NOW | RTLD_LOCAL)), unload(unload) {
        if (!handle) throw std::runtime_error(std::string("Cannot load ") + name);
    }
    ~SharedLibrary() {
        if (unload == Unload::WhenDestroyed && !IS_LEAK_CHECKED) dlclose(handle);
    }
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    template <class Function>
    Function* Find(const char* name) const {
        void* address = dlsym(handle, name);
        if (!address) throw std::runtime_error(std::string("Cannot find ") + name);
        return reinterpret_cast<Function*>(address);
    }

private:
    // The leak checker cannot look into a library that is gone, and would take what it held for lost.
#if __has_feature(address_sanitizer)
    static constexpr bool IS_LEAK_CHECKED = true;
#else
    static constexpr bool IS_LEAK_CHECKED = false;
#endif

    void* handle;
    Unload unload;
};

// Declares a member that points to the function of that name in the member `library`.
#define SHARED_FUNCTION(name) decltype(&::name) const name = library.Find<decltype(::name)>(#name)
