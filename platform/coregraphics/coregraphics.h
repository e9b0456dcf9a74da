// Core Graphics in one include.
#pragma once

#include "platform/coregraphics/context.h"
#include "platform/coregraphics/geometry.h"
#include "platform/coregraphics/image.h"
