#pragma once

#include <QCoreApplication>

class DoubleSpinBox;
class QCheckBox;
class QGroupBox;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace randomizer
{

// The randomizer window's controls, by the object names they carry: the offset, rotation and
// scale ranges ("from" and "to" per axis), the two check boxes and the node list with its buttons.
class RandomizerForm
{
	Q_DECLARE_TR_FUNCTIONS(RandomizerWidget)

public:
	// Builds the controls into the window (its layout and title).
	void setupUi(QWidget *window);

	QGroupBox *groupOffset = nullptr;
	QGroupBox *groupRotation = nullptr;
	QGroupBox *groupScale = nullptr;
	QGroupBox *group_nodes = nullptr;
	// [axis][0 from, 1 to]
	DoubleSpinBox *offset[3][2] = {};
	DoubleSpinBox *rotation[3][2] = {};
	DoubleSpinBox *scale[3][2] = {};
	QCheckBox *uniform_scale = nullptr;
	QCheckBox *use_node_reference = nullptr;
	QVBoxLayout *layout_nodes = nullptr;
	QToolButton *button_add = nullptr;
	QPushButton *button_replace = nullptr;
	QVBoxLayout *layout_help = nullptr;
};

} // namespace randomizer
