/*
 * These GUI tests cover the food database dialogs: food properties, the component browser, serving
 * sizes and food details. The fixture adds a profile and starts the environment. Its helpers write
 * foods and servings straight into the store through table buffers, open dialogs, and script the
 * next modal dialog through OnNextModal before the action that opens it. Checks read field texts
 * and lock states, the message texts recorded by m_box, and stored data read back through
 * FoodForm.
 */
#include "controls/CColorEdit.h"
#include "fooddb/ui/CFoodDetailsDlg.h"
#include "fooddb/ui/CFoodPropertiesDlg.h"
#include "fooddb/ui/CFoodTreeCtrl.h"
#include "fooddb/ui/CNutrientDBDlg.h"
#include "fooddb/ui/CServingSizePropertiesDlg.h"
#include "fooddb/ui/CServingSizesDlg.h"
#include "storage/CMeasuresTable.h"
#include "support/GuiFixture.h"

#include <QAction>
#include <QLineEdit>
#include <QTreeWidget>

namespace {

class FoodDialogsTest : public GuiTest
{
protected:
    // The base setup runs first, and the profile is added before Start, so it already exists when
    // the environment starts.
    void SetUp() override
    {
        GuiTest::SetUp();
        AddProfile(QStringLiteral("Anna"), true);
        Start();
    }

    // Writes one food record under the caller's id and returns that same id. The reference weight
    // is the amount the dialogs show values for; the tests use 0 to mean unscaled.
    quint32 AddFood(quint32 id, const char* name, double kcal, double protein, double reference)
    {
        CFoodTable foods(m_env->Store());
        foods.NewRecord(id);
        foods.Buffer().name = QString::fromLatin1(name);
        foods.Buffer().values[Nutrient::Energy] = kcal;
        foods.Buffer().values[Nutrient::Protein] = protein;
        foods.Buffer().referenceWeight = reference;
        foods.Save();
        return id;
    }
    // Unlike AddFood, the serving id comes from NewRecord, so the caller must use the returned
    // value.
    quint32 AddServing(quint32 food, const char* name, double grams)
    {
        CMeasuresTable sizes(m_env->Store());
        const quint32 id = sizes.NewRecord(food);
        sizes.Buffer().description = QString::fromLatin1(name);
        sizes.Buffer().weight = grams;
        sizes.Save();
        return id;
    }
    void SetDefaultServing(quint32 food, quint32 serving)
    {
        CFoodTable foods(m_env->Store());
        // An ASSERT in a void helper only leaves the helper; the test itself carries on.
        ASSERT_TRUE(foods.FindId(food) && foods.Load());
        foods.Buffer().defaultServingId = serving;
        foods.Save();
    }
    // Reads the food back through a fresh FoodForm, so tests see what was saved rather than the
    // dialog's state; the result of Load is not checked.
    FoodData Stored(quint32 id)
    {
        FoodForm form(m_env->Store());
        form.Load(id);
        return form.Food();
    }
    // Passing std::nullopt opens the dialog for a new food. Showing it lets tests use isVisible to
    // tell whether accept or reject closed it.
    std::unique_ptr<CFoodPropertiesDlg> Properties(std::optional<quint32> food, quint32 folder = 0)
    {
        auto d = std::make_unique<CFoodPropertiesDlg>(Doc(), m_folders, m_box, m_wait, food, folder);
        d->show();
        return d;
    }
    static CColorEdit* Field(QWidget* d, int id) { return Control<CColorEdit>(d, id); }
    // Chooses a food in the component browser that opens next.
    void ChooseNext(quint32 foodId)
    {
        // The handler must be registered before the call that opens the browser modally. It
        // selects only the row whose UserRole data equals foodId and clears every other row.
        OnNextModal([foodId](QWidget* w) {
            auto* browser = qobject_cast<CNutrientDBDlg*>(w);
            ASSERT_TRUE(browser);
            QTreeWidget* list = browser->Foods();
            for (int i = 0; i < list->topLevelItemCount(); ++i)
                list->topLevelItem(i)->setSelected(list->topLevelItem(i)->data(0, Qt::UserRole).toUInt() ==
                                                   foodId);
            browser->accept();
        });
    }
};

} // namespace

TEST_F(FoodDialogsTest, ScaleLocksAndValidation)
{
    AddFood(500, "Imported", 250, 10, 40);
    AddFood(100001, "Mine", 250, 10, 0);

    // Shown for the reference weight; an imported food is locked.
    auto imported = Properties(500);
    // Stored values are scaled to the 40 g reference weight: protein 10 x 40 / 100 = 4 and energy
    // 250 x 0.4 = 100.
    EXPECT_EQ(Field(imported.get(), 1022)->text(), QStringLiteral("4"));
    EXPECT_EQ(Field(imported.get(), 1006)->text(), QStringLiteral("100"));
    EXPECT_EQ(Field(imported.get(), 1041)->text(), QStringLiteral("100")); // all its energy from protein
    for (int id : {1005, 1022, 1006, 1027, 1041})
        EXPECT_TRUE(Field(imported.get(), id)->IsLocked()) << id;
    // Command 32812 on a locked food gives the read-only message instead of acting.
    imported->Command(32812)->trigger();
    EXPECT_TRUE(m_box.Texts().last().startsWith(QStringLiteral("This food is read only.")));

    // Reference weight 0: unscaled, shares 0, saved as shown.
    auto mine = Properties(100001);
    EXPECT_FALSE(Field(mine.get(), 1022)->IsLocked());
    EXPECT_TRUE(Field(mine.get(), 1041)->IsLocked());
    // With a reference weight of 0, the stored 250 is shown without scaling.
    EXPECT_EQ(Field(mine.get(), 1006)->text(), QStringLiteral("250"));
    EXPECT_EQ(Field(mine.get(), 1041)->text(), QStringLiteral("0"));

    // One input is above the allowed range and one is not a number. Each must keep the dialog open
    // and show its own message.
    const std::pair<const char*, const char*> refused[] = {
        {"1000000", "Please enter a number between 0 and 999999."}, {"lots", "Please enter a number."}};
    for (const auto& [text, message] : refused) {
        Field(mine.get(), 1006)->setText(QString::fromLatin1(text));
        mine->accept();
        EXPECT_TRUE(mine->isVisible());
        EXPECT_EQ(m_box.Texts().last(), QString::fromLatin1(message));
    }
    // A valid value is restored before the final accept, so the save goes through.
    Field(mine.get(), 1006)->setText(QStringLiteral("250"));
    Field(mine.get(), 1005)->setText(QStringLiteral("Mine too"));
    mine->accept();
    EXPECT_FALSE(mine->isVisible());
    const FoodData saved = Stored(100001);
    EXPECT_EQ(saved.values[Nutrient::Energy], 250);
    EXPECT_EQ(saved.values[Nutrient::Protein], 10);
    EXPECT_EQ(saved.name, QStringLiteral("Mine too"));

    // Cancel asks first.
    auto again = Properties(100001);
    // Cancel is queued as the reply to the confirmation that reject shows, so the dialog stays
    // open.
    m_box.Answer(IMessageBox::Result::Cancel);
    again->reject();
    EXPECT_TRUE(again->isVisible());
    EXPECT_EQ(m_box.Texts().last(),
              QStringLiteral("Are you sure you want to cancel dialog. Changes will be lost."));
    again->reject();
    EXPECT_FALSE(again->isVisible());
}

TEST_F(FoodDialogsTest, ComponentsOfANewFood)
{
    AddFood(1, "Milk", 64, 3.3, 100);
    SetDefaultServing(1, AddServing(1, "cup", 240));
    AddFood(2, "Oats", 380, 13, 100);

    auto d = Properties(std::nullopt);
    // The form gives a new food its id as soon as the dialog opens, so the test can refer to it
    // before saving.
    const quint32 id = d->Form().Food().id;
    EXPECT_GE(id, 100000u);
    Field(d.get(), 1005)->setText(QStringLiteral("Porridge"));
    ChooseNext(1);
    d->AddComponent();
    ChooseNext(2);
    d->AddComponent();
    ASSERT_EQ(d->Components()->topLevelItemCount(), 2);
    EXPECT_EQ(d->Components()->topLevelItem(0)->text(1), QStringLiteral("Milk"));
    // Oats has no default serving, so its amount starts at 0.0 and adds no weight.
    EXPECT_EQ(d->Components()->topLevelItem(1)->text(3), QStringLiteral("   0.0")); // no default serving
    // The total weight is the milk's default cup, 240 g.
    EXPECT_EQ(Field(d.get(), 1027)->text(), QStringLiteral("240"));
    // The name field locks while the food has components; it unlocks once they are all removed.
    EXPECT_TRUE(Field(d.get(), 1005)->IsLocked());
    EXPECT_EQ(Field(d.get(), 1005)->text(), QStringLiteral("Porridge"));
    Shot(d.get(), QStringLiteral("food-properties"));

    // Oats as 40 g through the serving dialog.
    d->Components()->clearSelection();
    d->Components()->topLevelItem(1)->setSelected(true);
    // The serving dialog sets the oats to 40 g, so the total becomes 240 + 40 = 280.
    OnNextModal([](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Food Serving Size"));
        Control<QLineEdit>(w, 1006)->setText(QStringLiteral("40"));
        qobject_cast<QDialog*>(w)->accept();
    });
    d->EditComponent();
    EXPECT_EQ(Field(d.get(), 1027)->text(), QStringLiteral("280"));
    ASSERT_TRUE(d->Apply());
    // (64 x 2.4 + 380 x 0.4) kcal in 280 g, shown for 280 g.
    EXPECT_EQ(Field(d.get(), 1006)->text(), QStringLiteral("305.6"));

    // A food that holds this one cannot become a part of it.
    AddFood(100500, "Bowl", 0, 0, 0);
    {
        // Bowl is saved with the new food as a component, so adding Bowl to the new food would
        // make the food contain itself.
        FoodForm bowl(m_env->Store());
        ASSERT_TRUE(bowl.Load(100500));
        ASSERT_EQ(bowl.AddComponent(id), FoodForm::AddResult::Added);
        ASSERT_TRUE(bowl.Apply());
    }
    ChooseNext(100500);
    d->AddComponent();
    EXPECT_EQ(m_box.Texts().last(), QStringLiteral("Can't add item to it self!"));
    EXPECT_EQ(d->Components()->topLevelItemCount(), 2);

    // Removing both: milk leaves the oats' 40 g, which stays when the oats go; the fields open again.
    for (int i = 0; i < 2; ++i) {
        d->Components()->clearSelection();
        d->Components()->topLevelItem(0)->setSelected(true);
        d->RemoveComponent();
    }
    EXPECT_EQ(Field(d.get(), 1027)->text(), QStringLiteral("40"));
    EXPECT_FALSE(Field(d.get(), 1005)->IsLocked());
    EXPECT_FALSE(Field(d.get(), 1022)->IsLocked());
}

TEST_F(FoodDialogsTest, ServingSizesAndTheirDefault)
{
    AddFood(100001, "Juice", 45, 0.7, 100);
    const quint32 cup = AddServing(100001, "cup", 240);
    AddServing(100001, "tbsp", 15);
    SetDefaultServing(100001, cup);
    // Turns each row into "name|weight" so the whole list can be compared in one check.
    const auto rows = [](CServingSizesDlg& d) {
        QStringList r;
        for (int i = 0; i < d.Sizes()->topLevelItemCount(); ++i)
            r << d.Sizes()->topLevelItem(i)->text(0) + QLatin1Char('|') + d.Sizes()->topLevelItem(i)->text(1);
        return r;
    };
    CServingSizesDlg sizes(m_env->Store(), 100001, cup, m_box);
    // Only the default is marked, and weights are padded to a fixed width.
    EXPECT_EQ(rows(sizes), (QStringList{"cup (default)| 240.0", "tbsp|  15.0"}));
    Shot(&sizes, QStringLiteral("serving-sizes"));

    // New, cancelled: nothing; confirmed: added and the default.
    OnNextModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    sizes.Command(32812)->trigger();
    EXPECT_EQ(sizes.Sizes()->topLevelItemCount(), 2);
    OnNextModal([](QWidget* w) {
        Control<QLineEdit>(w, 1120)->setText(QStringLiteral("glass"));
        Control<QLineEdit>(w, 1006)->setText(QStringLiteral("200"));
        Shot(w, QStringLiteral("serving-size-properties"));
        qobject_cast<QDialog*>(w)->accept();
    });
    sizes.Command(32812)->trigger();
    // The confirmed serving becomes the default, and the rows stay in name order.
    EXPECT_EQ(rows(sizes), (QStringList{"cup| 240.0", "glass (default)| 200.0", "tbsp|  15.0"}));
    // Set default, then Cancel: the choice still goes back.
    sizes.Sizes()->topLevelItem(2)->setSelected(true);
    sizes.Command(32846)->trigger();
    sizes.reject();
    // Even after reject, DefaultServing still reports the newly chosen default.
    EXPECT_EQ(sizes.DefaultServing(), sizes.Sizes()->topLevelItem(2)->data(0, Qt::UserRole).toUInt());
    EXPECT_EQ(sizes.Sizes()->topLevelItem(2)->text(0), QStringLiteral("tbsp (default)"));

    // Deleting the default: nothing is marked, and the browser gives the reference weight.
    sizes.Sizes()->topLevelItem(0)->setSelected(true); // cup, the stored default
    sizes.Command(32814)->trigger();
    EXPECT_EQ(m_box.Texts().last(), QStringLiteral("Are you sure you want to delete serving size: 'cup' ?"));
    // The delete prompt offers OK and Cancel, with Cancel as the default button.
    EXPECT_EQ(m_box.ShownBoxes().back().buttons, IMessageBox::Buttons::OkCancelDefaultCancel);
    CNutrientDBDlg browser(Doc(), m_folders, m_box, m_wait, {});
    // Juice is the only food, so row 0 is the one chosen. With the default gone, the browser falls
    // back to the 100 g reference weight.
    browser.Foods()->topLevelItem(0)->setSelected(true);
    browser.accept();
    EXPECT_EQ(browser.Chosen().servingName, QStringLiteral("Reference weight"));
    EXPECT_EQ(browser.Chosen().servingGrams, 100);

    // The serving properties dialog checks its weight field on its own.
    CServingSizePropertiesDlg weight(QStringLiteral("x"), 1, m_box);
    Control<QLineEdit>(&weight, 1006)->setText(QStringLiteral("heavy"));
    weight.accept();
    EXPECT_EQ(m_box.Texts().last(), QStringLiteral("Please enter a number."));
}

TEST_F(FoodDialogsTest, DetailsApplyAndReadOnly)
{
    AddFood(100001, "Mine", 100, 10, 50);
    FoodForm form(m_env->Store());
    ASSERT_TRUE(form.Load(100001));
    CFoodDetailsDlg details(form.Food(), false, m_box);
    // Protein of 10 per 100 g, shown for the 50 g reference weight, is 5.
    EXPECT_EQ(Control<CColorEdit>(&details, 1022)->text(), QStringLiteral("5"));
    EXPECT_TRUE(Control<CColorEdit>(&details, 1031)->isHidden());
    Control<CColorEdit>(&details, 1023)->setText(QStringLiteral("2")); // 2 g fat in 50 g
    ASSERT_TRUE(details.Apply());
    // 2 g of fat per 50 g is stored as 4 per 100 g.
    EXPECT_EQ(details.Result().values[Nutrient::Fat], 4);
    // 38 x 2 / (17 x 5 + 38 x 2) of the energy.
    EXPECT_NEAR(Control<CColorEdit>(&details, 1042)->text().toDouble(),
                details.Result().values.Share(EnergyShare::Fat), 1e-9);
    // 17 x 5 = 85 and 38 x 2 = 76, so the fat share is 100 x 76 / 161 = 7600 / 161, about 47.2.
    EXPECT_NEAR(details.Result().values.Share(EnergyShare::Fat), 7600.0 / 161, 1e-9);
    Shot(&details, QStringLiteral("food-details"));

    // Passing true as the second argument opens the dialog with its fields locked.
    CFoodDetailsDlg locked(form.Food(), true, m_box);
    EXPECT_TRUE(Control<CColorEdit>(&locked, 1034)->IsLocked());
}

TEST_F(FoodDialogsTest, DetailsShowTheSharesOfTheAmountsAsTyped)
{
    AddFood(100001, "Mine", 100, 10, 50);
    auto d = Properties(100001);
    // The properties dialog is never applied, so the only place the typed fat value lives is the
    // open form.
    Control<CColorEdit>(d.get(), 1023)->setText(QStringLiteral("2")); // 2 g fat in 50 g, not applied
    double fatShare = -1;
    OnNextModal([&fatShare](QWidget* w) {
        fatShare = Control<CColorEdit>(w, 1042)->text().toDouble();
        qobject_cast<QDialog*>(w)->reject();
    });
    // Command 32824 opens the details dialog from the properties dialog. The handler reads the fat
    // share and rejects the dialog, so nothing is changed.
    d->Command(32824)->trigger();
    // The result equals the applied case in the test above, so the details dialog uses the typed
    // amounts.
    EXPECT_NEAR(fatShare, 7600.0 / 161, 1e-9);
}
