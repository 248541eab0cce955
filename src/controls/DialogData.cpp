/*
 * Checks and fills dialog fields through one warning path: Number and Integer pass the field's
 * text to DataExchange and, when it is refused, hand its message to Refuse, which warns, focuses
 * the field, selects its text and returns false for the caller to return. Show and Edited share
 * two dynamic properties on the field, the typed limit first seen and the text last shown, so
 * Edited reads true until Show has run.
 */
#include "DialogData.h"

#include "platform/DataExchange.h"
#include "platform/IMessageBox.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QVariant>

#include <algorithm>

namespace DialogData {

namespace {
bool Refuse(IMessageBox& messages, QLineEdit* field, const QString& message)
{
    messages.Tell(message, IMessageBox::Icon::Warning);
    field->setFocus();
    field->selectAll();
    return false;
}
} // namespace

namespace {
const char* const kTypedLimit = "typedLimit";
const char* const kShown = "shownText";
} // namespace

void Show(QLineEdit* field, const QString& text)
{
    QVariant limit = field->property(kTypedLimit);
    // The limit is recorded only on the first Show, so a raised maxLength never becomes the limit:
    // with limit 10, a 14-character text sets maxLength 14, and a later 5-character text sets it
    // back to 10.
    if (!limit.isValid()) {
        limit = field->maxLength();
        field->setProperty(kTypedLimit, limit);
    }
    field->setMaxLength(std::max(limit.toInt(), static_cast<int>(text.size())));
    field->setText(text);
    field->setProperty(kShown, text);
    field->setCursorPosition(0);
}

bool Edited(const QLineEdit* field)
{
    const QVariant shown = field->property(kShown);
    // A field never passed to Show counts as edited.
    return !shown.isValid() || field->text() != shown.toString();
}

bool Number(IMessageBox& messages, QLineEdit* field, double min, double max, double* value)
{
    QString message;
    if (!DataExchange::ToNumberInRange(field->text(), min, max, value, &message))
        return Refuse(messages, field, message);
    return true;
}

bool Integer(IMessageBox& messages, QLineEdit* field, qint64 min, qint64 max, qint64* value)
{
    QString message;
    // The range is compared as doubles, and only once the text has parsed as an integer.
    if (!DataExchange::ToInteger(field->text(), value, &message) ||
        !DataExchange::InRange(static_cast<double>(*value), static_cast<double>(min),
                               static_cast<double>(max), &message))
        return Refuse(messages, field, message);
    return true;
}

void SelectOrAppend(QComboBox* list, const QString& text)
{
    int i = list->findText(text, Qt::MatchExactly);
    if (i < 0) {
        list->addItem(text);
        i = list->count() - 1;
    }
    list->setCurrentIndex(i);
}

bool ConfirmCancel(IMessageBox& messages)
{
    return messages.Ask(QCoreApplication::translate(
                            "DialogData", "Are you sure you want to cancel dialog. Changes will be lost."),
                        IMessageBox::Icon::Warning);
}

} // namespace DialogData
