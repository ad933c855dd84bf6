/*
 * Provides the single compiled instantiation of the event without arguments.
 */
#include "engine/core/Event.h"

template class Event<>;
