#include <zedaraveri/EditorSettings.h>

#include "TempFolder.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QVariantMap>

#include <gtest/gtest.h>

namespace
{

const QString key = QStringLiteral("tools/impostor_creator");
const QByteArray geometry("\x01\xd9\xd0\xcb\x00\x03\x00\x00", 8);

// A tool window's form: a check box, two radio buttons of an exclusive group, a line edit and a
// combo box, named, some nested in a group box; besides them an unnamed check box and a spin box,
// whose inner line edit Qt names itself. Starts as a new window would.
class Form
{
public:
	Form()
	{
		auto *layout = new QVBoxLayout(&widget);
		clip = new QCheckBox(QStringLiteral("Clip Alpha"));
		clip->setObjectName(QStringLiteral("clip_alpha"));
		layout->addWidget(clip);
		auto *shape = new QGroupBox(QStringLiteral("Shape"));
		auto *shapeLayout = new QVBoxLayout(shape);
		sphere = new QRadioButton(QStringLiteral("Sphere"));
		sphere->setObjectName(QStringLiteral("sphere"));
		hemisphere = new QRadioButton(QStringLiteral("Hemisphere"));
		hemisphere->setObjectName(QStringLiteral("hemisphere"));
		shapeLayout->addWidget(sphere);
		shapeLayout->addWidget(hemisphere);
		group.addButton(sphere);
		group.addButton(hemisphere);
		sphere->setChecked(true);
		name = new QLineEdit;
		name->setObjectName(QStringLiteral("name"));
		shapeLayout->addWidget(name);
		layout->addWidget(shape);
		size = new QComboBox;
		size->setObjectName(QStringLiteral("size"));
		size->addItems({"256", "512", "1024"});
		layout->addWidget(size);
		unnamed = new QCheckBox;
		layout->addWidget(unnamed);
		auto *frames = new QSpinBox;
		frames->setObjectName(QStringLiteral("frames"));
		layout->addWidget(frames);
	}

	// The state of every stored widget, and of the unnamed one.
	QString state() const
	{
		return QStringLiteral("clip=%1 sphere=%2 hemisphere=%3 name=%4 size=%5 unnamed=%6")
			.arg(clip->isChecked())
			.arg(sphere->isChecked())
			.arg(hemisphere->isChecked())
			.arg(name->text())
			.arg(size->currentIndex())
			.arg(unnamed->isChecked());
	}
	void fill()
	{
		clip->setChecked(true);
		hemisphere->setChecked(true);
		name->setText(QStringLiteral("oak"));
		size->setCurrentIndex(2);
		unnamed->setChecked(true);
	}

	QWidget widget;
	QButtonGroup group;
	QCheckBox *clip;
	QRadioButton *sphere;
	QRadioButton *hemisphere;
	QLineEdit *name;
	QComboBox *size;
	QCheckBox *unnamed;
};

TEST(EditorSettingsForms, NamedWidgetsRoundTripThroughTheFileBesideTheWindowsOwnEntries)
{
	TempFolder folder;
	const QString path = folder.file(QStringLiteral("Editor.ini"));
	Form filled;
	filled.fill();
	{
		EditorSettings settings(path);
		settings.saveForm(key, QVariantMap{{"geometry", geometry}});
		settings.saveForm(&filled.widget, key);
		ASSERT_TRUE(settings.sync()) << settings.errorString().toStdString();
	}
	EditorSettings settings(path);
	EXPECT_EQ(settings.loadForm(key),
		QVariant(QVariantMap{{"geometry", geometry}, {"clip_alpha", true}, {"sphere", false}, {"hemisphere", true},
			{"name", "oak"}, {"size", 2}}))
		<< "only named widgets of the stored kinds, Qt's inner ones left out";

	Form restored;
	restored.unnamed->setChecked(true);
	settings.restoreForm(&restored.widget, key);
	EXPECT_EQ(restored.state(), filled.state());

	// Back the other way, onto a form whose other radio button is checked.
	Form plain;
	settings.saveForm(&plain.widget, key);
	settings.restoreForm(&filled.widget, key);
	EXPECT_EQ(filled.state(), QStringLiteral("clip=0 sphere=1 hemisphere=0 name= size=0 unnamed=1"));
	EXPECT_EQ(settings.loadForm(key).toMap().value("geometry"), QVariant(geometry));
}

TEST(EditorSettingsForms, SavingAnUnchangedFormChangesNothing)
{
	TempFolder folder;
	const QString path = folder.file(QStringLiteral("Editor.ini"));
	Form form;
	form.fill();
	{
		EditorSettings settings(path);
		settings.saveForm(&form.widget, key);
		ASSERT_TRUE(settings.sync());
	}
	EditorSettings settings(path);
	settings.saveForm(&form.widget, key);
	EXPECT_FALSE(settings.config()->isModified());
	form.name->setText(QStringLiteral("elm"));
	settings.saveForm(&form.widget, key);
	EXPECT_TRUE(settings.config()->isModified());
	EXPECT_EQ(settings.loadForm(key).toMap().value("name"), QVariant("elm"));
}

TEST(EditorSettingsForms, RestoringSkipsWhatDoesNotFitAndLeavesWidgetsWithoutAValueAlone)
{
	const QString filled = QStringLiteral("clip=1 sphere=0 hemisphere=1 name=oak size=2 unnamed=1");
	struct Case
	{
		const char *name;
		QVariant stored;
		QString state;
	};
	const Case cases[] = {
		{"nothing stored", QVariant(), filled},
		{"not a map", QVariant(QByteArray("clip_alpha=false")), filled},
		{"unknown keys only", QVariantMap{{"geometry", geometry}, {"gone", true}, {"unnamed", false}}, filled},
		{"one value", QVariantMap{{"name", "elm"}}, "clip=1 sphere=0 hemisphere=1 name=elm size=2 unnamed=1"},
		{"combo indexes out of range", QVariantMap{{"size", 3}}, filled},
		{"a negative combo index", QVariantMap{{"size", -1}}, filled},
		{"a wide combo index", QVariantMap{{"size", qlonglong(1)}},
			"clip=1 sphere=0 hemisphere=1 name=oak size=1 unnamed=1"},
		{"wrong types",
			QVariantMap{{"clip_alpha", "false"}, {"sphere", 1}, {"name", 7}, {"size", "0"}, {"hemisphere", 0.0}},
			filled},
		{"a radio unchecked alone stays checked", QVariantMap{{"hemisphere", false}}, filled},
		{"the other radio checked", QVariantMap{{"sphere", true}},
			"clip=1 sphere=1 hemisphere=0 name=oak size=2 unnamed=1"},
	};
	for (const Case &c : cases)
	{
		TempFolder folder;
		EditorSettings settings(folder.file(QStringLiteral("Editor.ini")));
		if (c.stored.isValid())
			settings.saveForm(key, c.stored);
		Form form;
		form.fill();
		settings.restoreForm(&form.widget, key);
		EXPECT_EQ(form.state(), c.state) << c.name;
	}
}

} // namespace
