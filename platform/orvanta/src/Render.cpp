#include <Orvanta/Render.h>

namespace Orvanta
{

int Render::getAPI()
{
	return API_SOFTWARE;
}

} // namespace Orvanta
