#pragma once

#include <QString>

// A body weight or height as typed on a command line: a bare number in the units the profile
// shows, or a number with its own unit (72.5kg, 160lb, 160lbs; 178cm, 70in, 5ft, 5ft10in).
class MeasureText
{
public:
    enum class Kind
    {
        Weight, // read into kg
        Height, // read into cm
    };

    // The figures taken, in the units the profile shows.
    struct Range
    {
        double min;
        double max;
    };

    // The weight in kg or the height in cm. False, with a message naming `name` and the range in
    // the profile's units, when the text is no such figure or lies outside the range.
    static bool Parse(const QString& text, Kind kind, bool metric, Range range, const QString& name,
                      double* out, QString* error);
    // What the message says is taken: "a weight from 0 to 999999 kg, or a number with its unit
    // (72.5kg, 160lb)".
    static QString Accepted(Kind kind, bool metric, Range range);
};
