#include "tools/randomizer/RandomizerWidget.h"

#include "tools/randomizer/model/DroppedRows.h"
#include "tools/randomizer/ui/RandomizerForm.h"
#include "tools/randomizer/ui/RandomizerRow.h"

#include <zedaraveri/AssetWidget.h>
#include <zedaraveri/DoubleSpinBox.h>
#include <zedaraveri/as_ui/AssetsMimeDataHandler.h>
#include <zedaraveri/depr/EditorGlobals.h>
#include <zedaraveri/widgets/BuildOnShow.h>
#include <zedaraveri/widgets/Factory.h>

#include <Orvanta/Trace.h>

#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using randomizer::RandomizerRow;

RandomizerWidget::RandomizerWidget(QWidget *parent)
	: QWidget(parent)
	, ui_(std::make_unique<randomizer::RandomizerForm>())
{
	setObjectName(QStringLiteral("RandomizerWidget"));
	setWindowTitle(tr("Randomizer"));
	setAcceptDrops(true);
	lazy_ = new widgets::BuildOnShow(this, [this] { build(); });
	Orvanta::Trace::record("created RandomizerWidget");
}

void RandomizerWidget::build()
{
	ui_->setupUi(this);
	connect(ui_->button_add, &QToolButton::clicked, this, [this] { addRow(); });
	connect(ui_->button_replace, &QPushButton::clicked, this, [this] { replace(); });
	connect(ui_->uniform_scale, &QCheckBox::clicked, this, [this](bool checked) {
		for (int axis = 1; axis < 3; ++axis)
			for (int end = 0; end < 2; ++end)
				ui_->scale[axis][end]->setEnabled(!checked);
	});
	ui_->layout_help->addWidget(
		widgets::factory::createHelpButton(QStringLiteral("editor2/tools/randomizer/"), this));
}

RandomizerWidget::~RandomizerWidget()
{
	// The rows' containers are this window's children and go with it.
	qDeleteAll(rows_);
	Orvanta::Trace::record("destroyed RandomizerWidget");
}

RandomizerRow *RandomizerWidget::addRow()
{
	lazy_->ensureBuilt();
	auto *row = new RandomizerRow(this);
	// Rows go above the trailing stretch, in the order they come.
	ui_->layout_nodes->insertWidget(ui_->layout_nodes->count() - 1, row->container());
	connect(row->deleteButton(), &QToolButton::clicked, this, [this, row] { removeRow(row); });
	rows_.append(row);
	return row;
}

void RandomizerWidget::removeRow(RandomizerRow *row)
{
	if (!rows_.removeOne(row))
		return;
	ui_->layout_nodes->removeWidget(row->container());
	row->container()->deleteLater();
	delete row;
}

randomizer::ReplaceSettings RandomizerWidget::settings() const
{
	lazy_->ensureBuilt();
	randomizer::ReplaceSettings settings;
	for (int axis = 0; axis < 3; ++axis)
	{
		settings.ranges.offset_from[axis] = ui_->offset[axis][0]->value();
		settings.ranges.offset_to[axis] = ui_->offset[axis][1]->value();
		settings.ranges.rotation_from[axis] = ui_->rotation[axis][0]->value();
		settings.ranges.rotation_to[axis] = ui_->rotation[axis][1]->value();
		settings.ranges.scale_from[axis] = ui_->scale[axis][0]->value();
		settings.ranges.scale_to[axis] = ui_->scale[axis][1]->value();
	}
	settings.ranges.uniform_scale = ui_->uniform_scale->isChecked();
	settings.use_node_reference = ui_->use_node_reference->isChecked();
	for (const RandomizerRow *row : rows_)
		settings.rows.append({row->guid(), row->weight()});
	return settings;
}

randomizer::ReplaceOutcome RandomizerWidget::replace()
{
	return randomizer::replaceSelectedNodes(depr::g.assetManager, settings());
}

void RandomizerWidget::dragEnterEvent(QDragEnterEvent *event)
{
	if (AssetsMimeDataHandler::supports(event->mimeData())
		&& randomizer::acceptsDrop(AssetsMimeDataHandler::assets(event->mimeData())))
		event->acceptProposedAction();
}

void RandomizerWidget::dropEvent(QDropEvent *event)
{
	const QVector<Orvanta::OGUID> guids = randomizer::rowsForDrop(AssetsMimeDataHandler::assets(event->mimeData()));
	for (const Orvanta::OGUID &guid : guids)
		addRow()->asset()->setGUID(guid);
	if (!guids.isEmpty())
		event->acceptProposedAction();
}
