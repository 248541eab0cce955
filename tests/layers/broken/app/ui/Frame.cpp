// The application may include every folder below it.
#include "diary/ui/View.h"
#include "ui/CFormView.h"
