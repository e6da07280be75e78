#include <Orvanta/BakeLighting.h>

namespace Orvanta
{

// This engine has no light baker, so a bake is never under way.
bool BakeLighting::isBaking()
{
	return false;
}

} // namespace Orvanta
