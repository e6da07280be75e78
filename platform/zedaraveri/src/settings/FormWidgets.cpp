#include "FormWidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSet>

namespace form_widgets
{

namespace
{

bool isStored(const QWidget *widget)
{
	return qobject_cast<const QCheckBox *>(widget) || qobject_cast<const QRadioButton *>(widget)
		|| qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QComboBox *>(widget);
}

QList<QWidget *> namedWidgets(const QWidget &form)
{
	QList<QWidget *> widgets;
	QSet<QString> names;
	for (QWidget *widget : form.findChildren<QWidget *>())
	{
		const QString name = widget->objectName();
		if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || !isStored(widget) || names.contains(name))
			continue;
		names.insert(name);
		widgets.append(widget);
	}
	return widgets;
}

bool isWholeNumber(const QVariant &value)
{
	switch (value.userType())
	{
	case QMetaType::Int:
	case QMetaType::UInt:
	case QMetaType::LongLong:
	case QMetaType::ULongLong:
		return true;
	default:
		return false;
	}
}

QAbstractButton *storedButton(QWidget *widget)
{
	if (auto *box = qobject_cast<QCheckBox *>(widget))
		return box;
	return qobject_cast<QRadioButton *>(widget);
}

} // namespace

void store(const QWidget &form, QVariantMap &values)
{
	for (QWidget *widget : namedWidgets(form))
	{
		const QString name = widget->objectName();
		if (QAbstractButton *button = storedButton(widget))
			values.insert(name, button->isChecked());
		else if (auto *edit = qobject_cast<QLineEdit *>(widget))
			values.insert(name, edit->text());
		else if (auto *combo = qobject_cast<QComboBox *>(widget))
			values.insert(name, combo->currentIndex());
	}
}

void restore(QWidget &form, const QVariantMap &values)
{
	for (QWidget *widget : namedWidgets(form))
	{
		const auto found = values.constFind(widget->objectName());
		if (found == values.constEnd())
			continue;
		const QVariant &value = found.value();
		if (QAbstractButton *button = storedButton(widget))
		{
			// The checked button of an exclusive group refuses to be unchecked; checking the stored
			// one, before or after it, is what releases it.
			if (value.userType() == QMetaType::Bool)
				button->setChecked(value.toBool());
		}
		else if (auto *edit = qobject_cast<QLineEdit *>(widget))
		{
			if (value.userType() == QMetaType::QString)
				edit->setText(value.toString());
		}
		else if (auto *combo = qobject_cast<QComboBox *>(widget))
		{
			const qlonglong index = isWholeNumber(value) ? value.toLongLong() : -1;
			if (index >= 0 && index < combo->count())
				combo->setCurrentIndex(static_cast<int>(index));
		}
	}
}

} // namespace form_widgets
