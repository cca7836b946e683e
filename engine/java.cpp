/*
 * Keeps the installed Java side, with an inert one for null.
 */
#include "engine/java.h"

namespace tindrel {
namespace {

Java no_methods;
Java* current = nullptr;

} // namespace

Java& java()
{
    return current ? *current : no_methods;
}

void set_java(Java* side)
{
    current = side;
}

} // namespace tindrel
