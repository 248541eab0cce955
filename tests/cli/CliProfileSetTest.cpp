#include "support/CliFixture.h"
