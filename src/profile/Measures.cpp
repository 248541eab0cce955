/*
 * Keeps one process-wide metric flag, set from a profile's flags by SetMeasures, and passes it to
 * every display conversion.
 */
#include "Measures.h"

#include "profile/Units.h"

namespace {

bool g_metric = false;

} // namespace

bool IsMetric()
{
    return g_metric;
}

void SetMeasures(quint32 profileFlags)
{
    // Only bit 0 of the flags counts.
    g_metric = (profileFlags & 1) != 0;
}

double KgToDisplay(double kg)
{
    return Units::KgToShown(kg, g_metric);
}

double DisplayToKg(double value)
{
    return Units::ShownToKg(value, g_metric);
}

double CmToDisplay(double cm)
{
    return Units::CmToShown(cm, g_metric);
}

double DisplayToCm(double value)
{
    return Units::ShownToCm(value, g_metric);
}
