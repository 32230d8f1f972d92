#include "engine/core/Application.h"
