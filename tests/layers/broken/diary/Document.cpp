// Core code that includes a widget header.
#include "diary/ui/View.h"
