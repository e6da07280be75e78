#include "tools/randomizer/ui/RandomizerForm.h"

#include <zedaraveri/DoubleSpinBox.h>
#include <zedaraveri/icons/PngIcon.h>

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace randomizer
{

namespace
{

constexpr double RANGE_LIMIT = 99999999.0;
const char *const AXES[] = {"x", "y", "z"};

// A group of three rows (X, Y, Z) of a "from" and a "to" box, under the column labels.
QGroupBox *rangeGroup(const QString &title, const QString &objectName, const QString &prefix, double minimum,
	double step, double value, const QString (&fromTips)[3], const QString (&toTips)[3], DoubleSpinBox *(&boxes)[3][2],
	QWidget *parent, QWidget *above = nullptr)
{
	auto *group = new QGroupBox(title, parent);
	group->setObjectName(objectName);
	auto *grid = new QGridLayout(group);
	int row = 0;
	if (above)
		grid->addWidget(above, row++, 0, 1, 3);
	grid->addWidget(new QLabel(RandomizerForm::tr("From"), group), row, 1);
	grid->addWidget(new QLabel(RandomizerForm::tr("To"), group), row, 2);
	++row;
	for (int axis = 0; axis < 3; ++axis, ++row)
	{
		grid->addWidget(new QLabel(QString::fromLatin1(AXES[axis]).toUpper(), group), row, 0);
		for (int end = 0; end < 2; ++end)
		{
			auto *box = new DoubleSpinBox(group);
			box->setObjectName(QStringLiteral("spin_%1_%2_%3")
					.arg(end == 0 ? QStringLiteral("from") : QStringLiteral("to"), prefix, QLatin1String(AXES[axis])));
			box->setDecimals(3);
			box->setRange(minimum, RANGE_LIMIT);
			if (step > 0.0)
				box->setSingleStep(step);
			box->setValue(value);
			box->setToolTip(end == 0 ? fromTips[axis] : toTips[axis]);
			grid->addWidget(box, row, 1 + end);
			boxes[axis][end] = box;
		}
	}
	return group;
}

} // namespace

void RandomizerForm::setupUi(QWidget *window)
{
	window->setWindowTitle(tr("Randomizer"));
	auto *layout = new QVBoxLayout(window);

	layout_help = new QVBoxLayout();
	layout_help->setAlignment(Qt::AlignRight);
	layout->addLayout(layout_help);

	const QString offsetFrom[3] = {tr("<p>Minimum offset along the X axis for selected nodes, in units.</p>"),
		tr("<p>Minimum offset along the Y axis for selected nodes, in units.</p>"),
		tr("<p>Minimum offset along the Z axis for selected nodes, in units.</p>")};
	const QString offsetTo[3] = {tr("<p>Maximum offset along the X axis for selected nodes, in units.</p>"),
		tr("<p>Maximum offset along the Y axis for selected nodes, in units.</p>"),
		tr("<p>Maximum offset along the Z axis for selected nodes, in units.</p>")};
	groupOffset = rangeGroup(tr("Offset"), QStringLiteral("groupOffset"), QStringLiteral("offset"), -RANGE_LIMIT, 0.1,
		0.0, offsetFrom, offsetTo, offset, window);
	layout->addWidget(groupOffset);

	const QString rotationFrom[3] = {
		tr("<p>Minimum rotation angle around the X axis for selected nodes, in degrees.</p>"),
		tr("<p>Minimum rotation angle around the Y axis for selected nodes, in degrees.</p>"),
		tr("<p>Minimum rotation angle around the Z axis for selected nodes, in degrees.</p>")};
	const QString rotationTo[3] = {tr("<p>Maximum rotation around the X axis for selected nodes, in degrees.</p>"),
		tr("<p>Maximum rotation around the Y axis for selected nodes, in degrees.</p>"),
		tr("<p>Maximum rotation around the Z axis for selected nodes, in degrees.</p>")};
	groupRotation = rangeGroup(tr("Rotation"), QStringLiteral("groupRotation"), QStringLiteral("rot"), -RANGE_LIMIT,
		0.0, 0.0, rotationFrom, rotationTo, rotation, window);
	layout->addWidget(groupRotation);

	const QString downscale = tr("<p>To downscale  selected nodes, specify values in range <b>[0;1)</b></p>");
	const QString scaleFrom[3] = {tr("<p>Minimum scale factor along the X axis for selected nodes.</p>") + downscale,
		tr("<p>Minimum scale factor along the Y axis for selected nodes.</p>") + downscale,
		tr("<p>Minimum scale factor along the Z axis for selected nodes.</p>") + downscale};
	const QString scaleTo[3] = {tr("<p>Maximum scale factor along the X axis for selected nodes.</p>") + downscale,
		tr("<p>Maximum scale factor along the Y axis for selected nodes.</p>") + downscale,
		tr("<p>Maximum scale factor along the Z axis for selected nodes.</p>") + downscale};
	uniform_scale = new QCheckBox(tr("Uniform scale"), window);
	uniform_scale->setObjectName(QStringLiteral("uniform_scale"));
	uniform_scale->setToolTip(tr("<p>Toggles uniform scale on and off.</p><p>When enabled a single scaling factor "
								 "range will be used for all axes.</p>"));
	groupScale = rangeGroup(tr("Scale"), QStringLiteral("groupScale"), QStringLiteral("scale"), 0.0, 0.1, 1.0,
		scaleFrom, scaleTo, scale, window, uniform_scale);
	layout->addWidget(groupScale);

	use_node_reference = new QCheckBox(tr("Place Nodes as NodeReference"), window);
	use_node_reference->setObjectName(QStringLiteral("use_node_reference"));
	use_node_reference->setChecked(true);
	use_node_reference->setToolTip(
		tr("<p>Toggles adding the specified nodes as <em>NodeReferences</em> to the scene on and off.</p><p>When "
		   "disabled, the replaced nodes will change their types to the types of the replacing nodes stored in the "
		   "<b>*.node</b> files.</p>"));
	layout->addWidget(use_node_reference);

	group_nodes = new QGroupBox(tr("Nodes"), window);
	group_nodes->setObjectName(QStringLiteral("group_nodes"));
	auto *nodesLayout = new QVBoxLayout(group_nodes);
	auto *scroll = new QScrollArea(group_nodes);
	scroll->setWidgetResizable(true);
	auto *list = new QWidget(scroll);
	layout_nodes = new QVBoxLayout(list);
	layout_nodes->setObjectName(QStringLiteral("layout_nodes"));
	layout_nodes->addStretch();
	scroll->setWidget(list);
	nodesLayout->addWidget(scroll, 1);
	auto *buttons = new QHBoxLayout();
	button_add = new QToolButton(group_nodes);
	button_add->setObjectName(QStringLiteral("button_add"));
	button_add->setIcon(icons::pngIcon(QStringLiteral(":/images/icon_add.png")));
	button_add->setText(QStringLiteral("+"));
	button_add->setToolTip(
		tr("<p>Add a new <b>*.node</b> or <b>*. mesh</b> file to be used to replace selected nodes.</p>"));
	buttons->addWidget(button_add);
	buttons->addStretch();
	button_replace = new QPushButton(tr("Replace"), group_nodes);
	button_replace->setObjectName(QStringLiteral("button_replace"));
	button_replace->setToolTip(
		tr("<p>Replace selected nodes with the ones taken randomly from the list above, having ther transformation "
		   "parameters set randomly according to specified ranges for translation, rotation and scale.</p>"));
	buttons->addWidget(button_replace);
	nodesLayout->addLayout(buttons);
	layout->addWidget(group_nodes, 1);
}

} // namespace randomizer
