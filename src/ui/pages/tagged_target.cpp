/*
 * Turns a control's "Tag" into an array index: Tag 1 gives 0. A missing or non-numeric Tag reads
 * as 0 and raises the error.
 */
#include "ui/pages/tagged_target.h"

#include <QObject>
#include <QVariant>
#include <stdexcept>
#include <string>

int TaggedIndex(const QObject* control, int count) {
    const int number = control->property("Tag").toInt();
    if (number < 1 || number > count) {
        throw std::logic_error(control->objectName().toStdString() + " has the Tag " +
                               std::to_string(number) + ", not 1 to " + std::to_string(count));
    }
    return number - 1;
}
