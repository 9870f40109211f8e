// A catalogue whose verb record 5 is broken, for what loading does with a bad record.
#pragma once

#include "catalogue/Catalogue.h"

/// The shipped catalogue with verb record 5 cut short ("allumer:light:lit"): loading warns about
/// it, leaves it out and moves the later rows up by one. Built once; it lives to the end.
const Catalogue& CatalogueWithBrokenRecord5();
