/*
 * Holds the key, unit and display name of each micronutrient in a table indexed by the enum's
 * value, and converts between enum values and their keys. Names and units are read as UTF-8
 * because some units contain "µ"; keys are read as Latin-1.
 */
#include "Micronutrients.h"

namespace Micronutrients {

namespace {

// The rows must follow the enum's order, because Info indexes this table by the enum value. With
// fewer than kMicronutrientCount rows, the missing entries would hold null pointers.
constexpr std::array<MicronutrientInfo, kMicronutrientCount> kInfo = {{
    {"calcium", "mg", "Calcium"},
    {"copper", "mg", "Copper"},
    {"fluoride", "µg", "Fluoride"},
    {"iron", "mg", "Iron"},
    {"magnesium", "mg", "Magnesium"},
    {"manganese", "mg", "Manganese"},
    {"phosphorus", "mg", "Phosphorus"},
    {"potassium", "mg", "Potassium"},
    {"selenium", "µg", "Selenium"},
    {"zinc", "mg", "Zinc"},
    {"vitamin-a", "µg", "Vitamin A"},
    {"vitamin-c", "mg", "Vitamin C"},
    {"vitamin-d", "µg", "Vitamin D"},
    {"vitamin-e", "mg", "Vitamin E"},
    {"vitamin-k", "µg", "Vitamin K"},
    {"thiamine", "mg", "Thiamine"},
    {"riboflavin", "mg", "Riboflavin"},
    {"niacin", "mg", "Niacin"},
    {"pantothenic-acid", "mg", "Pantothenic acid"},
    {"vitamin-b6", "mg", "Vitamin B6"},
    {"vitamin-b12", "µg", "Vitamin B12"},
    {"folate", "µg", "Folate"},
    {"choline", "mg", "Choline"},
    {"omega-3", "g", "Omega-3 fatty acids"},
    {"omega-6", "g", "Omega-6 fatty acids"},
    {"trans-fat", "g", "Trans fat"},
    {"caffeine", "mg", "Caffeine"},
    {"water", "g", "Water"},
}};

} // namespace

const MicronutrientInfo& Info(Micronutrient m)
{
    return kInfo[static_cast<size_t>(m)];
}

std::optional<Micronutrient> FromKey(const QString& key)
{
    // This is a linear, case-sensitive search over every key: "zinc" gives Zinc, while "Zinc"
    // gives nullopt.
    for (int i = 0; i < kMicronutrientCount; ++i)
        if (key == QLatin1String(kInfo[size_t(i)].key))
            return At(i);
    return std::nullopt;
}

QString Key(Micronutrient m)
{
    return QString::fromLatin1(Info(m).key);
}

QString Unit(Micronutrient m)
{
    return QString::fromUtf8(Info(m).unit);
}

QString Name(Micronutrient m)
{
    return QString::fromUtf8(Info(m).name);
}

} // namespace Micronutrients
