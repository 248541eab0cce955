// A view that reaches up into the application.
#include "app/ui/CMainFrame.h"
