#include <Orvanta/Materials.h>
#include <Orvanta/Render.h>

namespace Orvanta
{

int Render::getAPI()
{
	return API_SOFTWARE;
}

int Render::getNumCompiledShaders()
{
	return Materials::getNumPreparing();
}

} // namespace Orvanta
