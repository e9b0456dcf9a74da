// The store contract in one include: names, read rules and the write protocol.
#pragma once

#include "store/names.h"
#include "store/read.h"
#include "store/write.h"
