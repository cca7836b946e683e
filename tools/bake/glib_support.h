// Ownership and errors of the GLib-based libraries, in C++ terms.
#pragma once

#include <memory>
#include <stdexcept>

#include <glib-object.h>

namespace bake {

/// Owns a C object that `Release` frees.
template <typename T, auto Release = g_object_unref>
using owned = std::unique_ptr<T, std::integral_constant<decltype(Release), Release>>;

[[noreturn]] inline void throw_error(GError* error)
{
    const owned<GError, g_error_free> keeper(error);
    throw std::runtime_error(error ? error->message : "unknown error");
}

} // namespace bake
