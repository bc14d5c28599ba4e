#pragma once

// The floating type of every plant quantity and calculation.
using Real = double;
