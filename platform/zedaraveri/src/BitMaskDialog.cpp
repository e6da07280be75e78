#include <zedaraveri/BitMaskDialog.h>

#include <zedaraveri/CheckBox.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace
{

constexpr int BITS_PER_ROW = 8;
constexpr int MAX_BITS = 32;

unsigned int fullMask(int bits)
{
	return bits >= MAX_BITS ? ~0u : (1u << bits) - 1u;
}

} // namespace

BitMaskDialog::BitMaskDialog(int type, int bits, QWidget *parent) : QWidget(parent), type_(type)
{
	auto *layout = new QVBoxLayout(this);
	layout->setContentsMargins(8, 4, 8, 4);
	auto *grid = new QGridLayout;
	grid->setHorizontalSpacing(10);
	grid->setVerticalSpacing(4);
	layout->addLayout(grid);

	bits = std::max(1, std::min(MAX_BITS, bits));
	const QString name = getTypeName(type);
	for (int i = 0; i < bits; ++i)
	{
		auto *box = new CheckBox(QString::number(i), this);
		box->setToolTip(QStringLiteral("%1 %2").arg(name).arg(i));
		box->setChecked(true);
		connect(box, &QCheckBox::toggled, this, [this] {
			if (!updating_)
				emit bitValuesChanged();
		});
		grid->addWidget(box, i / BITS_PER_ROW, i % BITS_PER_ROW);
		boxes_.append(box);
	}

	auto *buttons = new QHBoxLayout;
	buttons->addStretch();
	all_ = new QPushButton(tr("All"), this);
	none_ = new QPushButton(tr("None"), this);
	// Buttons in a menu must not grab Return from the menu's own handling.
	all_->setAutoDefault(false);
	none_->setAutoDefault(false);
	buttons->addWidget(all_);
	buttons->addWidget(none_);
	layout->addLayout(buttons);
	connect(all_, &QPushButton::clicked, this, [this] { setValue(static_cast<int>(fullMask(boxes_.size()))); });
	connect(none_, &QPushButton::clicked, this, [this] { setValue(0); });
}

int BitMaskDialog::getNumBits() const
{
	return boxes_.size();
}

int BitMaskDialog::getValue() const
{
	unsigned int value = 0;
	for (int i = 0; i < boxes_.size(); ++i)
		if (boxes_[i]->isChecked())
			value |= 1u << i;
	return static_cast<int>(value);
}

void BitMaskDialog::setValue(int value)
{
	const unsigned int wanted = static_cast<unsigned int>(value) & fullMask(boxes_.size());
	if (wanted == static_cast<unsigned int>(getValue()))
		return;
	updating_ = true;
	for (int i = 0; i < boxes_.size(); ++i)
		boxes_[i]->setChecked((wanted >> i) & 1u);
	updating_ = false;
	emit bitValuesChanged();
}

QCheckBox *BitMaskDialog::getBitBox(int bit) const
{
	return bit >= 0 && bit < boxes_.size() ? boxes_[bit] : nullptr;
}

QString BitMaskDialog::getTypeName(int type)
{
	switch (static_cast<BitMaskType>(type))
	{
	case BitMaskType::PHYSICS_INTERSECTION: return tr("Physics Intersection");
	case BitMaskType::INTERSECTION: return tr("Intersection");
	case BitMaskType::COLLISION: return tr("Collision");
	case BitMaskType::VIEWPORT: return tr("Viewport");
	case BitMaskType::SHADOW: return tr("Shadow");
	case BitMaskType::SOUND_OCCLUSION: return tr("Sound Occlusion");
	}
	return tr("Bit");
}

// A click the boxes and buttons leave (between them, on the margins) would otherwise travel up to
// the menu holding this editor, which takes it as choosing the entry and closes.
void BitMaskDialog::mousePressEvent(QMouseEvent *event)
{
	event->accept();
}

void BitMaskDialog::mouseReleaseEvent(QMouseEvent *event)
{
	event->accept();
}

void BitMaskDialog::mouseDoubleClickEvent(QMouseEvent *event)
{
	event->accept();
}

BitMaskDialog *BitMaskDialogFactory::createDialogByType(int type, int bits, QWidget *parent)
{
	return new BitMaskDialog(type, bits, parent);
}
