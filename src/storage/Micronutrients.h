#pragma once

#include <QString>

#include <array>
#include <optional>

// The vitamins, minerals and other nutrients kept beside the twelve of a food record, per 100 g.
// The keys are those of the command line and the files.
enum class Micronutrient : int
{
    Calcium,         // mg
    Copper,          // mg
    Fluoride,        // µg
    Iron,            // mg
    Magnesium,       // mg
    Manganese,       // mg
    Phosphorus,      // mg
    Potassium,       // mg
    Selenium,        // µg
    Zinc,            // mg
    VitaminA,        // µg retinol activity equivalents
    VitaminC,        // mg
    VitaminD,        // µg
    VitaminE,        // mg alpha-tocopherol
    VitaminK,        // µg
    Thiamine,        // mg
    Riboflavin,      // mg
    Niacin,          // mg
    PantothenicAcid, // mg
    VitaminB6,       // mg
    VitaminB12,      // µg
    Folate,          // µg
    Choline,         // mg
    Omega3,          // g
    Omega6,          // g
    TransFat,        // g
    Caffeine,        // mg
    Water,           // g
};
constexpr int kMicronutrientCount = 28;

struct MicronutrientInfo
{
    const char* key;  // "vitamin-b12"
    const char* unit; // "µg"
    const char* name; // "Vitamin B12"
};

namespace Micronutrients {

const MicronutrientInfo& Info(Micronutrient m);
std::optional<Micronutrient> FromKey(const QString& key);
QString Key(Micronutrient m);
QString Unit(Micronutrient m);
QString Name(Micronutrient m);
constexpr Micronutrient At(int i)
{
    return static_cast<Micronutrient>(i);
}

} // namespace Micronutrients

// A food's amounts per 100 g, or of a day: an amount the data does not give is unknown, not 0.
struct MicronutrientValues
{
    std::array<std::optional<double>, kMicronutrientCount> amounts{};

    std::optional<double>& operator[](Micronutrient m) { return amounts[static_cast<int>(m)]; }
    const std::optional<double>& operator[](Micronutrient m) const { return amounts[static_cast<int>(m)]; }
    bool IsEmpty() const
    {
        for (const auto& a : amounts)
            if (a)
                return false;
        return true;
    }

    bool operator==(const MicronutrientValues&) const = default;
};
