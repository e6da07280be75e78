#include "build_tool/ui/SelectComboItem.h"

#include <QComboBox>
#include <QVariant>

namespace build
{

bool select_combo_item_by_data(QComboBox *combo, int value)
{
	for (int item = 0; item < combo->count(); ++item)
	{
		bool isInt = false;
		if (combo->itemData(item, Qt::UserRole).toInt(&isInt) == value && isInt)
		{
			combo->setCurrentIndex(item);
			return true;
		}
	}
	return false;
}

} // namespace build
