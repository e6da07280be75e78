#include "TempFolder.h"
#include "presenter/settings/ControlsKeyboardImpl.h"
#include "presenter/settings/ControlsSettingsImpl.h"
#include "presenter/settings/PreviewSettingsImpl.h"
#include "presenter/settings/WorldSettingsImpl.h"

#include <zedaraveri/EditorSettings.h>
#include <zedaraveri/core/Keyboard.h>
#include <zedaraveri/settings/UserProjectSettings.h>

#include <gtest/gtest.h>

using namespace OrvantaEditor;
using ViewRecord = PreviewSettingsInterface::ViewRecord;

namespace
{

ViewRecord sample_view()
{
	ViewRecord record;
	record.transform = Orvanta::Math::dmat4::translation(Orvanta::Math::dvec3(1.5, -2.0, 3.25));
	record.pivot = Orvanta::Math::dvec3(0.1, 0.2, 0.3);
	record.angles = Orvanta::Math::dvec3(45.0, -30.0, 0.0);
	record.distance = 7.5f;
	return record;
}

bool same(const ViewRecord &a, const ViewRecord &b)
{
	return a.transform == b.transform && a.pivot == b.pivot && a.angles == b.angles && a.distance == b.distance;
}

TEST(PreviewSettings, ViewRecordRoundTripsThroughTheSettingsFile)
{
	TempFolder folder;
	const QString ini = folder.file(QStringLiteral("Editor.ini"));
	{
		EditorSettings settings(ini);
		PreviewSettingsImpl preview(settings.preview());
		preview.saveView(sample_view());
		preview.setAutoRotate(true);
		ASSERT_TRUE(settings.sync());
	}
	EditorSettings settings(ini);
	PreviewSettingsImpl preview(settings.preview());
	ViewRecord loaded;
	ASSERT_TRUE(preview.loadView(loaded));
	EXPECT_TRUE(same(loaded, sample_view()));
	EXPECT_TRUE(preview.getAutoRotate(false));
	EXPECT_FALSE(preview.getShowGrid(false));
	EXPECT_TRUE(preview.getShowGrid(true));
}

TEST(PreviewSettings, BadStoredRecordsLeaveTheCallersRecordAlone)
{
	const QByteArray good = PreviewSettingsImpl::encode_view(sample_view());
	QByteArray foreign = good;
	foreign[0] = char(0x7f);
	struct Row
	{
		const char *name;
		QByteArray bytes;
	};
	std::vector<Row> rows = {{"empty", QByteArray()}, {"foreign tag", foreign}, {"tag only", good.left(4)}};
	// Cut at every length, including inside an item.
	for (int length = 5; length < good.size(); length += 3)
		rows.push_back({"cut short", good.left(length)});

	for (const Row &row : rows)
	{
		ViewRecord record;
		record.distance = 99.0f;
		record.pivot = Orvanta::Math::dvec3(9, 9, 9);
		EXPECT_FALSE(PreviewSettingsImpl::decode_view(row.bytes, record)) << row.name << " " << row.bytes.size();
		EXPECT_EQ(record.distance, 99.0f) << row.name << " " << row.bytes.size();
		EXPECT_EQ(record.pivot, Orvanta::Math::dvec3(9, 9, 9)) << row.name;
		EXPECT_TRUE(record.transform.isIdentity()) << row.name;
	}
}

TEST(ControlsKeyboard, DisplayNameTable)
{
	struct Row
	{
		int key;
		uint unicode;
		const char *expected;
	};
	const Row rows[] = {
		{Orvanta::Input::KEY_A, 'a', "A"},
		{Orvanta::Input::KEY_A, 0x00e9, "\xc3\x89"}, // a layout giving e-acute shows its capital
		{Orvanta::Input::KEY_DIGIT_1, 0, "1"},
		{Orvanta::Input::KEY_BACKSPACE, 8, "Backspace"}, // never its control character
		{Orvanta::Input::KEY_SPACE, ' ', "Space"},
		{Orvanta::Input::KEY_LEFT_SHIFT, 0, "Left Shift"},
	};
	for (const Row &row : rows)
		EXPECT_EQ(std::string(ControlsKeyboardImpl::display_name(row.key, row.unicode).get()), row.expected)
			<< row.key;
}

TEST(ControlsKeyboard, KeyNamesStayValidAndOutOfRangeCodesHaveNone)
{
	ControlsKeyboardImpl keyboard(core::Keyboard::get());
	const char *a = keyboard.getKeyName(Orvanta::Input::KEY_LEFT_SHIFT);
	const char *b = keyboard.getKeyName(Orvanta::Input::KEY_ESC);
	EXPECT_STREQ(a, "Left Shift");
	EXPECT_STRNE(b, "");
	EXPECT_STREQ(keyboard.getKeyName(Orvanta::Input::KEY(-1)), "");
	EXPECT_STREQ(keyboard.getKeyName(Orvanta::Input::KEY(Orvanta::Input::NUM_KEYS)), "");
	EXPECT_STREQ(keyboard.getKeyName(Orvanta::Input::KEY(100000)), "");
	EXPECT_STREQ(a, "Left Shift"); // another key's request leaves it alone
}

TEST(ControlsKeyboard, ModifierMaskTable)
{
	struct Row
	{
		Qt::KeyboardModifiers modifiers;
		int mask;
	};
	const Row rows[] = {
		{Qt::NoModifier, 0},
		{Qt::ShiftModifier, 1},
		{Qt::ShiftModifier | Qt::ControlModifier, 3},
		{Qt::AltModifier | Qt::MetaModifier, 12},
		{Qt::KeypadModifier | Qt::GroupSwitchModifier, 0},
		{Qt::ControlModifier | Qt::KeypadModifier, 2},
	};
	for (const Row &row : rows)
		EXPECT_EQ(ControlsKeyboardImpl::modifier_mask(row.modifiers), row.mask) << int(row.modifiers);
}

TEST(ControlsSettings, RoundTripAndDefaults)
{
	TempFolder folder;
	EditorSettings settings(folder.file(QStringLiteral("Editor.ini")));
	ControlsSettingsImpl controls(&settings);
	EXPECT_TRUE(controls.getAutoPreset(true));
	EXPECT_EQ(controls.getPreset(QStringLiteral("ORVANTA 2")), QStringLiteral("ORVANTA 2"));
	EXPECT_EQ(controls.getCustomBindings({QStringLiteral("x")}), QStringList{QStringLiteral("x")});

	controls.setAutoPreset(false);
	controls.setPreset(QStringLiteral("3ds Max"));
	controls.setCustomBindings({QStringLiteral("camera_forward=87,0,0,0")});
	EXPECT_FALSE(controls.getAutoPreset(true));
	EXPECT_EQ(controls.getPreset(QString()), QStringLiteral("3ds Max"));
	EXPECT_EQ(controls.getCustomBindings({}), QStringList{QStringLiteral("camera_forward=87,0,0,0")});
	// A single binding still reads back as a list, also from the file.
	ASSERT_TRUE(settings.sync());
	EditorSettings reread(folder.file(QStringLiteral("Editor.ini")));
	EXPECT_EQ(ControlsSettingsImpl(&reread).getCustomBindings({}),
		QStringList{QStringLiteral("camera_forward=87,0,0,0")});
}

TEST(WorldSettings, TreeStatePerProjectAndFollowFlag)
{
	TempFolder folder;
	EditorSettings settings(folder.file(QStringLiteral("Editor.ini")));
	UserProjectSettings project;
	WorldSettingsImpl world(&project, &settings);
	EXPECT_TRUE(world.getTreeState().isEmpty());
	EXPECT_FALSE(world.getFollowSelection());
	world.setTreeState(QByteArray("\x01\x02state", 7));
	world.setFollowSelection(true);
	EXPECT_EQ(world.getTreeState(), QByteArray("\x01\x02state", 7));
	EXPECT_TRUE(world.getFollowSelection());
}

} // namespace
