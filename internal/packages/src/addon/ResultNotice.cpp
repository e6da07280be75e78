#include "ResultNotice.h"

namespace pkg::addon
{

namespace
{
constexpr const char *see_details = "Click this message for details.";
}

ResultNotice delete_notice(int32_t result)
{
	if (result == 2)
		return {1, "Add-on deleted successfully", "All add-on files were deleted successfully."};
	if (result == 1)
		return {2, "Not all files have been deleted", see_details};
	return {3, "Failed to delete add-on", see_details};
}

ResultNotice unlink_notice(bool unlinked)
{
	if (unlinked)
		return {1, "Add-on unlinked successfully", "All add-on files were unlinked successfully."};
	return {3, "Failed to unlink add-on", see_details};
}

} // namespace pkg::addon
