#pragma once

// OpenGL stays inside this folder's sources: no public header includes this one.
#include <GLES3/gl31.h>

#include "engine/platform/Window.h"
