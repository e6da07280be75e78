#include "ResultNotice.h"

#include <QtGlobal>

namespace pkg::addon
{

namespace
{
constexpr const char *see_details = QT_TRANSLATE_NOOP("pkg::addon::Presenter", "Click this message for details.");
}

ResultNotice delete_notice(int32_t result)
{
	if (result == 2)
	{
		return {1, QT_TRANSLATE_NOOP("pkg::addon::Presenter", "Add-on deleted successfully"),
			QT_TRANSLATE_NOOP("pkg::addon::Presenter", "All add-on files were deleted successfully.")};
	}
	if (result == 1)
		return {2, QT_TRANSLATE_NOOP("pkg::addon::Presenter", "Not all files have been deleted"), see_details};
	return {3, QT_TRANSLATE_NOOP("pkg::addon::Presenter", "Failed to delete add-on"), see_details};
}

ResultNotice unlink_notice(bool unlinked)
{
	if (unlinked)
	{
		return {1, QT_TRANSLATE_NOOP("pkg::addon::Presenter", "Add-on unlinked successfully"),
			QT_TRANSLATE_NOOP("pkg::addon::Presenter", "All add-on files were unlinked successfully.")};
	}
	return {3, QT_TRANSLATE_NOOP("pkg::addon::Presenter", "Failed to unlink add-on"), see_details};
}

} // namespace pkg::addon
