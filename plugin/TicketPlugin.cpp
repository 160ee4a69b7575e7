#include "plugin/TicketPlugin.h"

#include <algorithm>

namespace ticket {

int effectiveCompany(const TicketPlugin& plugin, int company)
{
    // Nothing chosen on the panel prints the ticket of the first company,
    // as a machine does before the driver picks one.
    return company >= 0 && company < plugin.companies.size() ? company : 0;
}

bool drawnFor(const Element& element, int company)
{
    return element.companies.empty() ||
           std::find(element.companies.begin(), element.companies.end(), company) != element.companies.end();
}

}  // namespace ticket
