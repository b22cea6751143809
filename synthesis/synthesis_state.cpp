// Placeholder until the synthesis tasks land.
