#pragma once

#include "platform/FileTime.h"

#include <QCoreApplication>
#include <QString>

class CFoodDBDoc;

// A meal logged by its energy and, when given, its protein, fat and carbohydrate alone. It is
// one serving of a food of the person's own in the top-level folder "Quick add", so every
// list, report and backup treats it as any other food.
class QuickAdd
{
    Q_DECLARE_TR_FUNCTIONS(QuickAdd)

public:
    // Found again by this name, so it is the same in every language and on the command line.
    static constexpr const char* kFolderName = "Quick add";
    // Values are stored per 100 g: a food of 100 g whose one serving weighs 100 g holds the
    // figures as typed, in the food's values and in the entry alike.
    static constexpr double kGrams = 100.0;
    // What the food's name holds (the record keeps a name of up to 1023 characters).
    static constexpr int kMaxLabelLength = 1023;

    struct Figures
    {
        double kcal = 0.0;
        double protein = 0.0; // g
        double fat = 0.0;     // g
        double carbs = 0.0;   // g
        QString label;        // empty: the food is named by its energy
    };

    // What Check refused.
    enum class Field
    {
        Energy,
        Protein,
        Fat,
        Carbs,
        Label,
    };

    explicit QuickAdd(CFoodDBDoc& doc) : m_doc(doc) {}

    // Whether the figures can be logged; if not, why, in *error, and what, in *refused.
    static bool Check(const Figures& figures, QString* error, Field* refused = nullptr);
    // The food's name: the label, else "Quick add, N kcal".
    static QString FoodName(const Figures& figures);
    // The name of the food's one serving size and of the entry's serving.
    static QString ServingName();

    // One serving of the food of these figures on the displayed day at that time, with the folder
    // and the food made when there are none yet, all in one step; the food of the same name and
    // figures is used again. Returns the entry's id, or 0 with the reason in *error, and then
    // nothing is stored.
    quint32 Log(const Figures& figures, FileTime time, QString* error);

private:
    // The food of these figures in the folder, found or made; 0 when it could not be written.
    quint32 FoodFor(const Figures& figures);

    CFoodDBDoc& m_doc;
};
