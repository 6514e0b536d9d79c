#pragma once

// Registers the card table's component types with the running engine's template registry and
// its card clips with the clip library; call once at start-up, before any card is made.
void RegisterTableComponents();
