/*
 * The single program-wide instance, holding the header's initial values until loaded.
 */
#include "settings/core/app_settings.h"

TAppSettings AppSettings;
