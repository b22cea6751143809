// Placeholder until this part of the toolkit lands.
