#pragma once

#include "storage/Micronutrients.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

// The Dietary Reference Intakes of a data file for each life-stage group from 14 years: per
// nutrient the recommended amount (RDA, else AI) and the tolerable upper intake level.
class ReferenceIntakes
{
public:
    enum class Sex
    {
        Female,
        Male,
    };
    // Pregnancy and lactation count for women only.
    enum class LifeStage
    {
        None,
        Pregnant,
        Lactating,
    };
    // What a UL counts. Only a Total one can be checked against a day of foods: the others count
    // supplements, synthetic forms or preformed vitamin A, which the diary's amounts do not tell apart.
    enum class LimitScope
    {
        Total,
        Supplements,
        Synthetic,
        Preformed,
    };

    struct Intake
    {
        std::optional<double> recommended;
        bool isAdequateIntake = false;    // an AI, not an RDA
        std::optional<double> upperLimit; // a UL of all intake: the day's total is checked against it
        // A UL of part of the intake only, shown beside the amount but not checked.
        std::optional<double> partialLimit;
        LimitScope partialLimitScope = LimitScope::Total; // what partialLimit counts
        QString recommendedNote;
        QString limitNote;

        bool operator==(const Intake&) const = default;
    };

    struct Intakes
    {
        std::array<Intake, kMicronutrientCount> items{};

        Intake& operator[](Micronutrient m) { return items[static_cast<size_t>(m)]; }
        const Intake& operator[](Micronutrient m) const { return items[static_cast<size_t>(m)]; }
        bool operator==(const Intakes&) const = default;
    };

    static constexpr int kGroupCount = 16;
    // The file built into the program.
    static inline const QString kShippedPath = QStringLiteral(":/ReferenceIntakes.csv");

    // The table of a file, or nothing and a message naming the file and the line refused.
    static std::optional<ReferenceIntakes> Load(const QString& path, QString* error);
    // The same of a file's text; fileName only names it in the message.
    static std::optional<ReferenceIntakes> Parse(const QByteArray& text, const QString& fileName,
                                                 QString* error);
    // The shipped table, read once; empty if it cannot be read, which a test rules out.
    static const ReferenceIntakes& Shipped();

    // The intakes of a person's group. Ages below 14 take the 14-18 group; pregnancy and lactation
    // above 50 take the 31-50 group; a man's life stage is ignored.
    Intakes For(Sex sex, int ageYears, LifeStage stage) const;

    // The group's column in the file, 0 to kGroupCount - 1, in the header's order.
    static int GroupOf(Sex sex, int ageYears, LifeStage stage);

private:
    std::array<Intakes, kGroupCount> m_groups{};
};
