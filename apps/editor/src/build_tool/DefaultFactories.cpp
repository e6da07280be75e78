#include "DefaultFactories.h"

namespace build
{

DefaultFactories default_factories(as_deps::DependenciesPresenter *, cs::Manager *)
{
	return {};
}

} // namespace build
