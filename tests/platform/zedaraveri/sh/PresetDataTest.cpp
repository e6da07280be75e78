#include <zedaraveri/sh/Preset.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <gtest/gtest.h>

namespace
{

struct PresetCase
{
	QString resource;
	QString name;
	int controls;
};

const PresetCase presets[] = {
	{":/presets/orvanta2.preset", "ORVANTA 2", 189},
	{":/presets/orvanta2 AZERTY.preset", "ORVANTA 2 AZERTY", 198},
	{":/presets/orvanta2 QWERTZ.preset", "ORVANTA 2 QWERTZ", 189},
	{":/presets/3dsmax.preset", "3ds Max", 61},
};

bool isInteger(const QJsonValue &value)
{
	return value.isDouble() && value.toDouble() == double(value.toInt());
}

// Read with Qt's JSON alone, so a fault in the preset reader cannot hide a fault in the data.
TEST(PresetData, EveryPresetHasItsNameAndWellFormedUniqueControls)
{
	for (const PresetCase &c : presets)
	{
		SCOPED_TRACE(c.resource.toStdString());
		QFile file(c.resource);
		ASSERT_TRUE(file.open(QIODevice::ReadOnly));
		QJsonParseError error;
		const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
		ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
		const QJsonObject root = document.object();
		EXPECT_EQ(root.value("name").toString(), c.name);
		const QJsonArray controls = root.value("controls").toArray();
		EXPECT_EQ(controls.size(), c.controls);
		QSet<QString> ids;
		for (const QJsonValue &item : controls)
		{
			const QJsonObject control = item.toObject();
			ASSERT_TRUE(control.value("name").isString());
			const QString id = control.value("name").toString();
			EXPECT_FALSE(id.isEmpty());
			EXPECT_FALSE(ids.contains(id)) << id.toStdString();
			ids.insert(id);
			for (const char *field : {"key", "modifier", "button", "wheel"})
				EXPECT_TRUE(isInteger(control.value(field))) << id.toStdString() << " " << field;
		}
	}
}

TEST(PresetData, PresetReaderAcceptsEveryPreset)
{
	for (const PresetCase &c : presets)
	{
		sh::Preset preset;
		QString error;
		ASSERT_TRUE(sh::Preset::load(c.resource, &preset, &error)) << error.toStdString();
		EXPECT_EQ(preset.name(), c.name);
		EXPECT_EQ(preset.controls().size(), c.controls);
		EXPECT_TRUE(error.isEmpty());
	}
}

struct BindingCase
{
	QString resource;
	QString control;
	sh::Binding binding;
};

// The generator writes Qt's codes: a few bindings checked against Qt's own constants, per layout.
TEST(PresetData, BindingsAreQtCodesOfTheKeysAtTheirPlaces)
{
	const int ctrl = Qt::ControlModifier;
	const BindingCase cases[] = {
		{":/presets/orvanta2.preset", "world_save", {Qt::Key_S, ctrl, 0, 0}},
		{":/presets/orvanta2.preset", "camera_move_forward", {Qt::Key_W, 0, 0, 0}},
		{":/presets/orvanta2.preset", "camera_bookmark_save_1", {Qt::Key_Exclam, ctrl | Qt::ShiftModifier, 0, 0}},
		{":/presets/orvanta2.preset", "camera_orbit", {0, Qt::AltModifier, Qt::LeftButton, 0}},
		{":/presets/orvanta2.preset", "camera_zoom_out", {0, 0, 0, -1}},
		{":/presets/orvanta2.preset", "camera_speed_up", {0, 0, Qt::RightButton, 1}},
		{":/presets/orvanta2.preset", "view_top", {Qt::Key_7, Qt::KeypadModifier, 0, 0}},
		{":/presets/orvanta2.preset", "window_console", {Qt::Key_QuoteLeft, 0, 0, 0}},
		{":/presets/orvanta2.preset", "delete", {Qt::Key_Delete, 0, 0, 0}},
		{":/presets/orvanta2.preset", "play_toggle", {Qt::Key_F5, 0, 0, 0}},
		{":/presets/orvanta2 AZERTY.preset", "camera_move_forward", {Qt::Key_Z, 0, 0, 0}},
		{":/presets/orvanta2 AZERTY.preset", "camera_move_left", {Qt::Key_Q, 0, 0, 0}},
		{":/presets/orvanta2 AZERTY.preset", "undo", {Qt::Key_Z, ctrl, 0, 0}},
		{":/presets/orvanta2 AZERTY.preset", "camera_bookmark_go_2", {Qt::Key_Eacute, ctrl, 0, 0}},
		{":/presets/orvanta2 AZERTY.preset", "camera_bookmark_save_2", {Qt::Key_2, ctrl | Qt::ShiftModifier, 0, 0}},
		{":/presets/orvanta2 AZERTY.preset", "camera_bookmark_go_2_keypad", {Qt::Key_2, Qt::AltModifier | Qt::KeypadModifier, 0, 0}},
		{":/presets/orvanta2 AZERTY.preset", "window_console", {Qt::Key_twosuperior, 0, 0, 0}},
		{":/presets/orvanta2 AZERTY.preset", "grid_step_decrease", {Qt::Key_Dead_Circumflex, 0, 0, 0}},
		{":/presets/orvanta2 QWERTZ.preset", "camera_roll_left", {Qt::Key_Y, 0, 0, 0}},
		{":/presets/orvanta2 QWERTZ.preset", "undo", {Qt::Key_Z, ctrl, 0, 0}},
		{":/presets/orvanta2 QWERTZ.preset", "gizmo_size_decrease", {Qt::Key_ssharp, 0, 0, 0}},
		{":/presets/orvanta2 QWERTZ.preset", "grid_step_decrease", {Qt::Key_Udiaeresis, 0, 0, 0}},
		{":/presets/3dsmax.preset", "camera_focus_selection", {Qt::Key_Z, 0, 0, 0}},
		{":/presets/3dsmax.preset", "camera_orbit", {0, Qt::AltModifier, Qt::MiddleButton, 0}},
	};
	for (const BindingCase &c : cases)
	{
		sh::Preset preset;
		QString error;
		ASSERT_TRUE(sh::Preset::load(c.resource, &preset, &error));
		ASSERT_TRUE(preset.contains(c.control)) << c.control.toStdString();
		EXPECT_EQ(preset.binding(c.control), c.binding)
			<< c.resource.toStdString() << " " << c.control.toStdString() << ": "
			<< preset.binding(c.control).toSettingsText().toStdString();
	}
}

} // namespace
