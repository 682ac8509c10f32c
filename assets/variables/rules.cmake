ship_folder(variables)
