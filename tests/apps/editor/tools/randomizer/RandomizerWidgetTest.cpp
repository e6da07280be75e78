#include "tools/randomizer/RandomizerWidget.h"
#include "tools/randomizer/ui/RandomizerRow.h"

#include <zedaraveri/AssetWidget.h>
#include <zedaraveri/DoubleSpinBox.h>
#include <zedaraveri/as/AssetType.h>
#include <zedaraveri/as/Filter.h>
#include <zedaraveri/as_ui/AssetsMimeDataHandler.h>

#include <Orvanta/Trace.h>

#include <QApplication>
#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMainWindow>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

using Dragged = AssetsMimeDataHandler::DraggedAsset;

namespace
{

Orvanta::OGUID guid(int n)
{
	Orvanta::OGUID made;
	made.setString(QStringLiteral("%1").arg(n, 40, 10, QLatin1Char('0')).toLatin1().constData());
	return made;
}

Dragged dragged(int n, int type, int runtimes)
{
	Dragged asset;
	asset.guid = guid(n);
	asset.type = type;
	for (int i = 0; i < runtimes; ++i)
		asset.runtimes.append(guid(n * 100 + i + 1));
	return asset;
}

class RandomizerWidgetTest : public ::testing::Test
{
protected:
	QMainWindow mainWindow;
	RandomizerWidget *widget = new RandomizerWidget(&mainWindow);

	// The form is built on the window's first show, as the dock shows it.
	RandomizerWidgetTest() { mainWindow.show(); }

	template <class T>
	T *child(const char *name) const
	{
		T *found = widget->findChild<T *>(QString::fromLatin1(name));
		EXPECT_NE(found, nullptr) << name;
		return found;
	}

	// Drag enter then drop, as the window sees them; whether the drag was accepted.
	bool drop(QMimeData *data)
	{
		std::unique_ptr<QMimeData> owned(data);
		QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
		enter.setAccepted(false);
		QApplication::sendEvent(widget, &enter);
		QDropEvent dropped(QPointF(5, 5), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
		QApplication::sendEvent(widget, &dropped);
		return enter.isAccepted();
	}

	QVector<Orvanta::OGUID> rowGuids() const
	{
		QVector<Orvanta::OGUID> guids;
		for (const randomizer::RandomizerRow *row : widget->rows())
			guids.append(row->guid());
		return guids;
	}
};

TEST(RandomizerWidget, RecordsItsLife)
{
	QMainWindow mainWindow;
	Orvanta::Trace::setEnabled(true);
	Orvanta::Trace::take();
	auto *widget = new RandomizerWidget(&mainWindow);
	EXPECT_FALSE(widget->isVisible());
	EXPECT_EQ(widget->windowTitle(), QStringLiteral("Randomizer"));
	EXPECT_TRUE(widget->findChildren<QWidget *>().isEmpty());
	widget->addRow();
	delete widget;
	const Orvanta::Vector<Orvanta::String> events = Orvanta::Trace::take();
	ASSERT_EQ(events.size(), 2);
	EXPECT_EQ(events[0].str(), "created RandomizerWidget");
	EXPECT_EQ(events[1].str(), "destroyed RandomizerWidget");
	Orvanta::Trace::setEnabled(false);
}

TEST_F(RandomizerWidgetTest, RangesStartAtNoChangeWithTheirLimitsAndThreeDecimals)
{
	struct Case
	{
		const char *group;
		double minimum;
		double step;
		double value;
	};
	const Case cases[] = {
		{"offset", -99999999.0, 0.1, 0.0},
		{"rot", -99999999.0, 1.0, 0.0},
		{"scale", 0.0, 0.1, 1.0},
	};
	for (const Case &c : cases)
		for (const char *end : {"from", "to"})
			for (const char *axis : {"x", "y", "z"})
			{
				const QByteArray name = QStringLiteral("spin_%1_%2_%3").arg(end, c.group, axis).toLatin1();
				SCOPED_TRACE(name.constData());
				auto *box = child<DoubleSpinBox>(name.constData());
				ASSERT_NE(box, nullptr);
				EXPECT_EQ(box->decimals(), 3);
				EXPECT_EQ(box->minimum(), c.minimum);
				EXPECT_EQ(box->maximum(), 99999999.0);
				EXPECT_DOUBLE_EQ(box->singleStep(), c.step);
				EXPECT_EQ(box->value(), c.value);
				EXPECT_FALSE(box->toolTip().isEmpty());
			}
	EXPECT_FALSE(child<QCheckBox>("uniform_scale")->isChecked());
	EXPECT_TRUE(child<QCheckBox>("use_node_reference")->isChecked());
	EXPECT_EQ(child<QPushButton>("button_replace")->text(), QStringLiteral("Replace"));
	EXPECT_EQ(child<DoubleSpinBox>("spin_from_scale_y")->toolTip(),
		QStringLiteral("<p>Minimum scale factor along the Y axis for selected nodes.</p><p>To downscale  selected "
					   "nodes, specify values in range <b>[0;1)</b></p>"));
	EXPECT_TRUE(widget->rows().isEmpty());
}

TEST_F(RandomizerWidgetTest, UniformScaleDisablesTheYAndZScalesAndTheSettingsFollowTheControls)
{
	auto *uniform = child<QCheckBox>("uniform_scale");
	uniform->click();
	for (const char *name : {"spin_from_scale_y", "spin_to_scale_y", "spin_from_scale_z", "spin_to_scale_z"})
		EXPECT_FALSE(child<DoubleSpinBox>(name)->isEnabled()) << name;
	EXPECT_TRUE(child<DoubleSpinBox>("spin_from_scale_x")->isEnabled());
	uniform->click();
	EXPECT_TRUE(child<DoubleSpinBox>("spin_to_scale_z")->isEnabled());

	child<DoubleSpinBox>("spin_from_offset_y")->setValue(-2.5);
	child<DoubleSpinBox>("spin_to_rot_z")->setValue(90);
	child<DoubleSpinBox>("spin_to_scale_x")->setValue(3);
	child<QCheckBox>("use_node_reference")->click();
	uniform->click();
	widget->addRow()->weightBox()->setValue(4);
	const randomizer::ReplaceSettings settings = widget->settings();
	EXPECT_EQ(settings.ranges.offset_from.y, -2.5);
	EXPECT_EQ(settings.ranges.rotation_to.z, 90.0);
	EXPECT_EQ(settings.ranges.scale_to.x, 3.0);
	EXPECT_EQ(settings.ranges.scale_from.x, 1.0);
	EXPECT_TRUE(settings.ranges.uniform_scale);
	EXPECT_FALSE(settings.use_node_reference);
	ASSERT_EQ(settings.rows.size(), 1);
	EXPECT_EQ(settings.rows[0].weight, 4);
}

TEST_F(RandomizerWidgetTest, RowsComeInOrderAboveTheStretchAndGoWithTheirDeleteButton)
{
	child<QToolButton>("button_add")->click();
	child<QToolButton>("button_add")->click();
	widget->addRow();
	ASSERT_EQ(widget->rows().size(), 3);
	auto *list = widget->findChild<QVBoxLayout *>(QStringLiteral("layout_nodes"));
	ASSERT_NE(list, nullptr);
	ASSERT_EQ(list->count(), 4);
	for (int i = 0; i < 3; ++i)
		EXPECT_EQ(list->itemAt(i)->widget(), widget->rows()[i]->container());
	EXPECT_NE(list->itemAt(3)->spacerItem(), nullptr);
	EXPECT_EQ(widget->rows()[0]->weight(), 1);
	EXPECT_EQ(widget->rows()[0]->deleteButton()->size(), QSize(16, 16));
	EXPECT_EQ(widget->rows()[0]->asset()->filter()->types(),
		(Orvanta::Vector<int>{as::ASSET_TYPE_NODE, as::ASSET_TYPE_MESH}));
	EXPECT_TRUE(widget->rows()[0]->asset()->acceptDrops()) << "an asset dropped on a row's field replaces it";

	randomizer::RandomizerRow *second = widget->rows()[1];
	QWidget *third = widget->rows()[2]->container();
	second->deleteButton()->click();
	ASSERT_EQ(widget->rows().size(), 2);
	EXPECT_EQ(list->count(), 3);
	EXPECT_EQ(list->itemAt(1)->widget(), third);
}

TEST_F(RandomizerWidgetTest, DropsAddNodesThenMeshesThenModelsEachInDropOrder)
{
	const QVector<Dragged> assets = {
		dragged(1, as::ASSET_TYPE_MESH, 1),
		dragged(2, as::ASSET_TYPE_NODE, 1),
		dragged(3, as::ASSET_TYPE_MODEL, 2),
		dragged(4, as::ASSET_TYPE_TEXTURE, 1),
		dragged(5, as::ASSET_TYPE_NODE, 0), // no runtimes: no row
		dragged(6, as::ASSET_TYPE_MESH, 1),
		dragged(7, as::ASSET_TYPE_NODE, 1),
	};
	EXPECT_TRUE(drop(AssetsMimeDataHandler::create(assets)));
	EXPECT_EQ(rowGuids(), (QVector<Orvanta::OGUID>{guid(201), guid(701), guid(101), guid(601), guid(301)}));
}

TEST_F(RandomizerWidgetTest, OtherDragsAreRefusedAndAddNothing)
{
	struct Case
	{
		const char *name;
		QMimeData *data;
	};
	auto *text = new QMimeData();
	text->setText(QStringLiteral("meshes/cube.mesh"));
	auto *damaged = new QMimeData();
	damaged->setData(AssetsMimeDataHandler::mimeType(), "[{\"guid\": \"nope\", \"type\": 2, \"runtimes\": []}]");
	const Case cases[] = {
		{"plain text", text},
		{"a texture", AssetsMimeDataHandler::create(QVector<Dragged>{dragged(4, as::ASSET_TYPE_TEXTURE, 1)})},
		{"damaged asset data", damaged},
		{"nothing dragged", AssetsMimeDataHandler::create(QVector<Dragged>{})},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		EXPECT_FALSE(drop(c.data));
		EXPECT_TRUE(widget->rows().isEmpty());
	}
}

TEST(AssetsMimeDataHandler, CarriesEachAssetsGuidTypeAndRuntimesInOrder)
{
	const QVector<Dragged> assets = {dragged(1, as::ASSET_TYPE_MODEL, 2), dragged(2, as::ASSET_TYPE_NODE, 0)};
	std::unique_ptr<QMimeData> data(AssetsMimeDataHandler::create(assets));
	ASSERT_TRUE(AssetsMimeDataHandler::supports(data.get()));
	const QVector<Dragged> read = AssetsMimeDataHandler::assets(data.get());
	ASSERT_EQ(read.size(), 2);
	EXPECT_EQ(read[0].guid, guid(1));
	EXPECT_EQ(read[0].type, int(as::ASSET_TYPE_MODEL));
	EXPECT_EQ(read[0].runtimes, (QVector<Orvanta::OGUID>{guid(101), guid(102)}));
	EXPECT_TRUE(read[1].runtimes.isEmpty());
	EXPECT_FALSE(AssetsMimeDataHandler::supports(nullptr));
}

TEST(AssetsMimeDataHandler, ATypeNoIntHoldsMakesThePayloadNoAssets)
{
	const std::string guid_text = guid(1).makeString().get();
	for (const char *type : {"1e300", "-1e300", "2.5", "4294967298"})
	{
		SCOPED_TRACE(type);
		QMimeData data;
		data.setData(AssetsMimeDataHandler::mimeType(),
			QByteArray::fromStdString("[{\"guid\": \"" + guid_text + "\", \"type\": " + type + ", \"runtimes\": []}]"));
		EXPECT_TRUE(AssetsMimeDataHandler::assets(&data).isEmpty());
	}
}

} // namespace
