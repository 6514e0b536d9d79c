#pragma once

// Registers the screens' component types with the running engine's component registry.
void RegisterScreenComponents();
