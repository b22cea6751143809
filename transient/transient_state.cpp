// Placeholder until the transient tasks land.
