#include <zedaraveri/BitMaskDialog.h>

#include <QCheckBox>
#include <QGridLayout>

#include <algorithm>

BitMaskDialog::BitMaskDialog(int type, int bits, QWidget *parent) : QWidget(parent), type_(type)
{
	auto *layout = new QGridLayout(this);
	bits = std::max(1, std::min(32, bits));
	for (int i = 0; i < bits; ++i)
	{
		auto *box = new QCheckBox(QString::number(i), this);
		box->setChecked(true);
		connect(box, &QCheckBox::toggled, this, [this] {
			if (!updating_)
				emit bitValuesChanged();
		});
		layout->addWidget(box, i / 8, i % 8);
		boxes_.append(box);
	}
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
	updating_ = true;
	for (int i = 0; i < boxes_.size(); ++i)
		boxes_[i]->setChecked((static_cast<unsigned int>(value) >> i) & 1u);
	updating_ = false;
	emit bitValuesChanged();
}

QCheckBox *BitMaskDialog::getBitBox(int bit) const
{
	return bit >= 0 && bit < boxes_.size() ? boxes_[bit] : nullptr;
}

BitMaskDialog *BitMaskDialogFactory::createDialogByType(int type, int bits, QWidget *parent)
{
	return new BitMaskDialog(type, bits, parent);
}
